// The one header a host includes: -I<repo>/model, #include "PfdLayout.h",
// link pfdlayout.
//
// Coordinates are signed 32-bit drawing units; y grows upward.  Calls into the
// library, for any drawing, must come from one thread at a time: the placement
// search divisor and the current block list are shared by all drawings.
#ifndef PFD_LAYOUT_H
#define PFD_LAYOUT_H

#include "PfdExport.h"
#include "OrbUtil.h"
#include "PfdSegment.h"
#include "PfdBlock.h"
#include "PfdPort.h"
#include "PfdStream.h"
#include "PfdGroup.h"
#include "PfdDrawing.h"

#endif
