// The one header a host includes: -I<repo>/model, #include "PfdLayout.h",
// link pfdlayout.
//
// Coordinates are signed 32-bit drawing units; y grows upward.  Calls into the
// library, for any drawing, must come from one thread at a time: the placement
// search divisor and the current block list are shared by all drawings.
//
// Coordinate range.  Coordinates and extents from -2^29 to 2^29
// (-536870912..536870912), and sizes, shell thicknesses, tolerances and
// displacements of magnitude up to 2^28, give exactly the results of plain
// integer arithmetic: every box bound, difference and sum then fits in an int.
// Any other int is accepted too and never overflows: sums and differences are
// carried in 64 bits and squared distances in 64-bit or floating point, and a
// result that does not fit in an int (a box bound, a shifted point, a placed
// centre) saturates at INT_MIN or INT_MAX.  Out there a box can come out
// smaller than its size says and a placement or route may fail, but no member
// crashes or leaves a table inconsistent.
#ifndef PFD_LAYOUT_H
#define PFD_LAYOUT_H

#include "OrbUtil.h"
#include "PfdBlock.h"
#include "PfdClearRouter.h"
#include "PfdDrawing.h"
#include "PfdExport.h"
#include "PfdGroup.h"
#include "PfdPort.h"
#include "PfdSegment.h"
#include "PfdStream.h"

#endif
