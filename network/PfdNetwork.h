// Small helpers shared by the port and stream members.  Internal: no public
// header includes it.
#ifndef PFD_NETWORK_H
#define PFD_NETWORK_H

#include "internal/PfdMath.h"

namespace pfd {

// Path queries look at no more vertices than this; longer paths fail them.
const int kMaxPathPoints = 256;
// Lists of stream ids collected by the aux queries hold at most this many.
const int kMaxStreamIds = 256;

// The test of every index argument: 0 <= i < n.
inline bool IsIndexIn(int i, int n) { return 0 <= i && i < n; }

// v + d, saturating at the ends of int's range instead of overflowing.
inline int Shifted(int v, int d) { return ClampToInt(static_cast<long long>(v) + d); }

}  // namespace pfd

#endif
