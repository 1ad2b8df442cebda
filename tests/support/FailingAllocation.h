// Makes one allocation of the library fail, through the library's own hook
// (pfd::allocationsBeforeFailure), for as long as the guard lives; the hook is
// disarmed again however the test leaves the scope.  For tests that link the
// static archive: the hook is hidden from the shared library and the DLL.
#ifndef PFD_FAILING_ALLOCATION_H
#define PFD_FAILING_ALLOCATION_H

#include "internal/PfdTable.h"

namespace pfdtest {

class FailingAllocation {
public:
    // The allocation after n others fails (n = 0: the next one).
    explicit FailingAllocation(int n) { pfd::allocationsBeforeFailure = n; }
    ~FailingAllocation() { pfd::allocationsBeforeFailure = -1; }
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // True once the chosen allocation has failed.
    bool Failed() const { return pfd::allocationsBeforeFailure == -1; }
};

}  // namespace pfdtest

#endif
