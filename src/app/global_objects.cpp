// The long-lived objects of the process, one instance each, built before
// main in this order and destroyed in the reverse order at exit:
//
//   1  pBasicData     TBasicData      the parsed source and a few settings
//   2  pMsgList       TMsgList        the filed message records
//   3  pModeIndex     TModeIndex      language and menu indexes of the loops
//   4  pMoziCode      TMoziCode       character code of the last wide source
//   5  pTimeVcl       TTimeVcl        the phase timing
//   6  pDspFileNames  TDspMsgBase     the bare object with the dump-file names
//   7  pSessionData   TSessionData    menu and loop state, the source readers
//   8  pComet2        Tcomet2         the machine
//   9  pCorrectScode  TCorrectScode   the checker
//  10  pLabelSpace    TLabelSpace     the label table of the "NH" pipeline
//
// They are defined in this one unit, the top of the layers, so that the
// order above holds and no library below needs another one for them. Each
// pointer is declared next to its class and is a constant address here,
// valid before its object has been built, so code that runs during start-up
// finds them too. A test may build a fresh instance of a class whose
// construction sets its pointer (all but the bare TDspMsgBase); while it
// lives, the pointer leads to it. Test programs that link no app layer get
// the pointers from tests/support/pointers/.

#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "model/MoziCode/mozi_code.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/label_space.h"
#include "model/message_base.h"
#include "model/mode_index.h"
#include "model/msg_list.h"
#include "model/session_data.h"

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
