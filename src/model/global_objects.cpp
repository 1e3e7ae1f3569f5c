// The long-lived objects, defined in this one unit so that they are built in
// the order below (and destroyed in the reverse order). Each pointer is a
// constant address, valid before its object has been built.

#include "model/global_objects.h"

namespace {
TBasicData gBasicData;
TMsgList gMsgList;
TModeIndex gModeIndex;
TMoziCode gMoziCode;
TTimeVcl gTimeVcl;
}  // namespace

TDspMsgBase DspFileNames;

namespace {
TSessionData gSessionData;
Tcomet2 gComet2;
TCorrectScode gCorrectScode;
TLabelSpace gLabelSpace;
}  // namespace

TBasicData* pBasicData = &gBasicData;
TMsgList* pMsgList = &gMsgList;
TModeIndex* pModeIndex = &gModeIndex;
TMoziCode* pMoziCode = &gMoziCode;
TTimeVcl* pTimeVcl = &gTimeVcl;
TDspMsgBase* pDspFileNames = &DspFileNames;
TSessionData* pSessionData = &gSessionData;
Tcomet2* pComet2 = &gComet2;
TCorrectScode* pCorrectScode = &gCorrectScode;
TLabelSpace* pLabelSpace = &gLabelSpace;
