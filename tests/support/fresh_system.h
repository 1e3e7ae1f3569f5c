#pragma once
// The fresh long-lived objects of the model with a fresh timer and machine
// besides: everything the driver reaches through the global pointers.

#include "driver/TimeVcl/time_vcl.h"
#include "machine/comet2.h"
#include "support/fresh_objects.h"

namespace test_support {

struct FreshSystem : FreshObjects {
    TTimeVcl timer;
    Tcomet2 machine;
};

}  // namespace test_support
