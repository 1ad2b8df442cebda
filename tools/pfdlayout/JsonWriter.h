// Writes a laid-out flowsheet as JSON: the input file with what the layout
// found added to its entries, so that a program can take coordinates and
// routes instead of a picture.  The file reads back as a flowsheet that lays
// out the same way.
#ifndef PFDLAYOUT_TOOL_JSON_WRITER_H
#define PFDLAYOUT_TOOL_JSON_WRITER_H

#include <ostream>
#include <string>

#include "Layout.h"
#include "Picture.h"

// `input` is the flowsheet's text as read, already checked by the reader.
void WriteLaidOutJson(std::ostream& out, const std::string& input, const Picture& picture,
                      const LayoutReport& report);

#endif
