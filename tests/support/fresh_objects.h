#pragma once
// A fresh set of the long-lived objects whose construction points their
// global pointer at them: while a test holds one, the code under test works
// on these instead of the program's own.

#include "model/global_objects.h"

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
