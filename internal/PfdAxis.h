// Names for the twins the library's internal functions are parameterised by,
// so that a call site reads BlockBound(b, Axis::X, End::Low, Box::Outer)
// rather than a row of bare flags.  Internal.
#ifndef PFD_AXIS_H
#define PFD_AXIS_H

namespace pfd {

// The axis a bound, a profile or a walk belongs to; for a candidate segment,
// the axis it runs along (a vertical segment runs along y).
enum class Axis { X, Y };
// The low or the high end of an extent on an axis.
enum class End { Low, High };
// A block's inner box (the block itself) or its outer box (the block and its
// shell).
enum class Box { Inner, Outer };

inline Axis Across(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }
inline End Opposite(End e) { return e == End::Low ? End::High : End::Low; }

// The int flags of the exported members (non-zero: x, low, inner) by name.
inline Axis AxisOf(int isX) { return isX != 0 ? Axis::X : Axis::Y; }
inline End EndOf(int isLow) { return isLow != 0 ? End::Low : End::High; }
inline Box BoxOf(int isInner) { return isInner != 0 ? Box::Inner : Box::Outer; }

}  // namespace pfd

#endif
