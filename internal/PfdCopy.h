// Deep copies of the records, with failure made explicit: the records' copy
// operators and the drawing's copy all go through TryCopy, so that none of
// them has to guess from counts afterwards whether a nested copy failed.
// Internal.
#ifndef PFD_COPY_H
#define PFD_COPY_H

class CPfdBlock;
class CPfdGroup;
class CPfdStream;

namespace pfd {

// Makes dst an independent copy of src with arrays of its own: a block's
// port-id list, a group's four profiles, a stream's path (which the record's
// own copy shares, but a drawing's copy must not).  dst's former arrays are
// released.  false, with dst exactly as it was, when memory runs out.  A
// block whose count names no list is copied without ports.
bool TryCopy(CPfdBlock& dst, const CPfdBlock& src);
bool TryCopy(CPfdGroup& dst, const CPfdGroup& src);
bool TryCopy(CPfdStream& dst, const CPfdStream& src);

// Records that own no arrays (ports, segments, profile entries) copy by
// assignment, which cannot fail.
template <class T>
bool TryCopy(T& dst, const T& src) {
    dst = src;
    return true;
}

}  // namespace pfd

#endif
