#pragma once
// A fresh set of the model's long-lived objects whose construction points their
// global pointer at them: while a test holds one, the code under test works
// on these instead of the program's own.

#include "model/MoziCode/mozi_code.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/label_space.h"
#include "model/mode_index.h"
#include "model/msg_list.h"
#include "model/session_data.h"

namespace test_support {

struct FreshObjects {
    TBasicData basic;
    TMsgList msgs;
    TModeIndex mode;
    TMoziCode mozi;
    TSessionData session;
    TCorrectScode checker;
    TLabelSpace labels;
};

}  // namespace test_support
