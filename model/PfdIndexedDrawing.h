// CPfdIndexedDrawing: a drawing whose segment index follows its streams, for
// a host that wants routed lines, the clear router and the stream measures to
// see the streams it stores.  Derive from it instead of CPfdDrawing and store
// and delete streams through the two members below.
//
// Header-only and not exported: its members are inline calls of the
// drawing's own members, so a host compiles them into itself and the binary
// interface of the library does not change.  PfdLayout.h does not include
// it; a host that wants it includes it beside PfdLayout.h.
#ifndef PFD_INDEXED_DRAWING_H
#define PFD_INDEXED_DRAWING_H

#include "PfdDrawing.h"

class CPfdIndexedDrawing : public CPfdDrawing {
public:
    using CPfdDrawing::CPfdDrawing;

    // Stores a new stream as the aux form of AddNewStream does and enters its
    // path into the segment index.  1 when a stream was created and its whole
    // path entered; 0 when none was created (or memory ran out while its path
    // was entered: the stream stays, with the pairs entered so far).
    int AddStreamWithSegments(PfdAuxId auxStrId, int type, PfdAuxId srcAuxBlkId, PfdAuxId srcAuxPortId,
                              PfdAuxId sinkAuxBlkId, PfdAuxId sinkAuxPortId, int count, int* xs, int* ys) {
        if (!AddNewStream(auxStrId, type, srcAuxBlkId, srcAuxPortId, sinkAuxBlkId, sinkAuxPortId, count, xs,
                          ys))
            return 0;
        return AddNewStreamSegments(NumStreams() - 1, count, xs, ys);
    }

    // The same with the ports named by index.  A call that replaces the path
    // of an existing stream (added = 0 from AddNewStream) creates nothing
    // and enters nothing: only the last stream's path can be appended to the
    // index.
    int AddStreamWithSegments(int type, int srcPort, int sinkPort, int count, int* xs, int* ys) {
        int added = 0;
        AddNewStream(type, srcPort, sinkPort, count, xs, ys, added);
        if (!added) return 0;
        return AddNewStreamSegments(NumStreams() - 1, count, xs, ys);
    }

    // Deletes the stream as DeleteStream does, with its segments.  The index
    // goes first, while NumStreams() - 1 still names the stream that is about
    // to take slot str: its entries then carry str, so at every step each
    // entry names a stream of the table.  (The other order leaves, between
    // the two calls, entries naming a stream past the table's end.)  1 when
    // str named a stream; 0, nothing changed, for an invalid stream.
    int DeleteStreamWithSegments(int str) {
        if (str < 0 || str >= NumStreams()) return 0;
        DeleteStreamSegments(str, NumStreams() - 1);
        DeleteStream(str);
        return 1;
    }
};

#endif
