// CPfdStream: a polyline from a source port to a sink port.  The host reads the
// stream table field by field, so the fields below keep their order and stay
// public.  The coordinate arrays belong to the drawing: the record's copy
// shares them and its destructor releases nothing.
#ifndef PFD_STREAM_H
#define PFD_STREAM_H

#include "PfdExport.h"

class PFD_API CPfdStream {
public:
    int strId;
    PfdAuxId auxStrId;
    int strType;
    int srcPortId;
    int sinkPortId;
    int numPoints;
    int* xCoords;
    int* yCoords;

    // ---- Stream record members (network/) --------------------------------
    // An empty slot: own index -1, type -1, both ends free, no path.
    CPfdStream();
    // Copies every field, the two path pointers included: the copy shares the
    // path of its source.
    CPfdStream(const CPfdStream& other);
    CPfdStream& operator=(const CPfdStream& other);
    // Releases nothing; the drawing releases the paths.
    ~CPfdStream();
};

#endif
