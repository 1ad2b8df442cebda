#include "internal/PfdTable.h"

namespace pfd {

int allocationsBeforeFailure = -1;

}  // namespace pfd
