// Completes what a flowsheet leaves to the tool: a wished centre for every
// block given without one, a face for every port given without one, and the
// size of a drawing given without one.  The centres come from a layered
// left-to-right layout of the stream graph made by Graphviz's dot, feeds on
// the left and products on the right; the library then places the blocks as
// it places any.
#ifndef PFDLAYOUT_TOOL_STREAM_GRAPH_LAYOUT_H
#define PFDLAYOUT_TOOL_STREAM_GRAPH_LAYOUT_H

#include "Flowsheet.h"

// Leaves every centre, face and size the file gives as it is; a flowsheet
// that gives them all is not touched.
void CompleteFromStreamGraph(Flowsheet& sheet);

#endif
