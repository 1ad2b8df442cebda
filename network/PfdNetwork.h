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

// The end of a stream a query is about: its first vertex and source port, or
// its last vertex and sink port.
enum class StreamEnd { Source, Sink };

}  // namespace pfd

#endif
