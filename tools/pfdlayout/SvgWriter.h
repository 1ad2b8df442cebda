// Writes a picture as SVG.  The drawing's y axis points up and SVG's down, so
// every y is mirrored on the way out.  Each routed stream is labelled with
// its id unless `labels` is false.
#ifndef PFDLAYOUT_TOOL_SVG_WRITER_H
#define PFDLAYOUT_TOOL_SVG_WRITER_H

#include <ostream>

#include "Picture.h"

void WriteSvg(std::ostream& out, const Picture& picture, bool labels = true);

#endif
