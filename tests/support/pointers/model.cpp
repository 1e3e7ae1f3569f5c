// The model's global pointers for test programs that link no app layer (the
// program defines them with their objects in app/global_objects.cpp). They
// lead nowhere until a test builds the object (test_support::FreshObjects
// builds them all), so a test cannot lean on state another test left behind.
// The bare file-name object is the exception: every TDspMsgBase construction
// points at it.

#include "model/MoziCode/mozi_code.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/label_space.h"
#include "model/message_base.h"
#include "model/mode_index.h"
#include "model/msg_list.h"
#include "model/session_data.h"

TBasicData* pBasicData = nullptr;
TMsgList* pMsgList = nullptr;
TModeIndex* pModeIndex = nullptr;
TMoziCode* pMoziCode = nullptr;
TDspMsgBase DspFileNames;
TDspMsgBase* pDspFileNames = &DspFileNames;
TSessionData* pSessionData = nullptr;
TCorrectScode* pCorrectScode = nullptr;
TLabelSpace* pLabelSpace = nullptr;
