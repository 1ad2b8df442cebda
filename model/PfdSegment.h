// CPfdSegment: one entry of the drawing's vertical or horizontal segment table.
// For a vertical segment fixedCoord is its x and hiCoord > loCoord its two y
// ends; for a horizontal one fixedCoord is its y and the ends are x values.
#ifndef PFD_SEGMENT_H
#define PFD_SEGMENT_H

#include "PfdExport.h"

class PFD_API CPfdSegment {
public:
    int fixedCoord;
    int hiCoord;
    int loCoord;
    int strId;
};

#endif
