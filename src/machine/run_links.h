#pragma once
// What the machine reads of the other long-lived objects during a run.

class TTimeVcl;

namespace machine {

// The timing object whose run stamps the runners take.
TTimeVcl& RunTimer();
// The words that all programs of the file reserve.
int ReservedMrySize();

}  // namespace machine
