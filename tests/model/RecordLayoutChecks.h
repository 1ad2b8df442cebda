// The records a host reads field by field: their fields stand in this order,
// with these widths, and the records stay standard-layout.  A reordering does
// not build.  Included by the record layout test and by the host run of
// tests/windows/host, so that every build of the library checks them for its
// own target.
#ifndef PFD_RECORD_LAYOUT_CHECKS_H
#define PFD_RECORD_LAYOUT_CHECKS_H

#include <cstddef>
#include <type_traits>

#include "TestDrawing.h"

namespace pfdtest {

#define PFD_BEFORE(T, a, b) static_assert(offsetof(T, a) < offsetof(T, b), #T ": " #a " before " #b)

static_assert(sizeof(PfdAuxId) == 4, "aux ids are 32 bits wide on every platform");
#if defined(_WIN32)
// A Windows host declares the aux ids unsigned long.  unsigned int has the same
// width there but mangles differently, so members taking an aux id would not
// link against the host's declarations.
static_assert(std::is_same<PfdAuxId, unsigned long>::value, "aux ids are unsigned long on Windows");
// The offsets and sizes hosts read the records with on every 64-bit target
// the library is built for (Linux, both Windows builds): exact, so that a new
// field or a wider one does not build.  (No 32-bit build exists.)
static_assert(sizeof(void*) != 8 || sizeof(CPfdSegment) == 16, "CPfdSegment is 16 bytes");
static_assert(sizeof(void*) != 8 || sizeof(CPfdPort) == 56, "CPfdPort is 56 bytes");
static_assert(sizeof(void*) != 8 || offsetof(CPfdStream, xCoords) == 24, "CPfdStream::xCoords at 24");
static_assert(sizeof(void*) != 8 || sizeof(CPfdStream) == 40, "CPfdStream is 40 bytes");
static_assert(sizeof(void*) != 8 || offsetof(CPfdBlock, blkPortIds) == 72, "CPfdBlock::blkPortIds at 72");
static_assert(sizeof(void*) != 8 || sizeof(CPfdBlock) == 80, "CPfdBlock is 80 bytes");
static_assert(sizeof(void*) != 8 || offsetof(CPfdGroup, lowXProfile) == 56, "CPfdGroup::lowXProfile at 56");
static_assert(sizeof(void*) != 8 || offsetof(CPfdGroup, drawing) == 88, "CPfdGroup::drawing at 88");
static_assert(sizeof(void*) != 8 || offsetof(CPfdGroup, bestOffsetY) == 124, "CPfdGroup::bestOffsetY at 124");
static_assert(sizeof(void*) != 8 || sizeof(CPfdGroup) == 128, "CPfdGroup is 128 bytes");
static_assert(sizeof(void*) != 8 || offsetof(TestDrawing, reservedValue) == 156, "reservedValue at 156");
static_assert(sizeof(void*) != 8 || sizeof(CPfdDrawing) == 160, "CPfdDrawing is 160 bytes");

#endif
static_assert(std::is_same<decltype(CPfdBlock::auxBlkId), PfdAuxId>::value, "auxBlkId is an aux id");
static_assert(std::is_same<decltype(CPfdPort::auxPortId), PfdAuxId>::value, "auxPortId is an aux id");
static_assert(std::is_same<decltype(CPfdStream::auxStrId), PfdAuxId>::value, "auxStrId is an aux id");

static_assert(std::is_standard_layout<CPfdGroup>::value, "CPfdGroup is standard-layout");
PFD_BEFORE(CPfdGroup, groupId, loX);
PFD_BEFORE(CPfdGroup, loX, hiX);
PFD_BEFORE(CPfdGroup, hiX, loY);
PFD_BEFORE(CPfdGroup, loY, hiY);
PFD_BEFORE(CPfdGroup, hiY, shellThickness);
PFD_BEFORE(CPfdGroup, shellThickness, xMaxWidth);
PFD_BEFORE(CPfdGroup, xMaxWidth, yMaxWidth);
PFD_BEFORE(CPfdGroup, yMaxWidth, xMaxOuterWidth);
PFD_BEFORE(CPfdGroup, xMaxOuterWidth, yMaxOuterWidth);
PFD_BEFORE(CPfdGroup, yMaxOuterWidth, strProximityDist);
PFD_BEFORE(CPfdGroup, strProximityDist, blkProximityDist);
PFD_BEFORE(CPfdGroup, blkProximityDist, numBlocks);
PFD_BEFORE(CPfdGroup, numBlocks, maxBlocks);
PFD_BEFORE(CPfdGroup, maxBlocks, lowXProfile);
PFD_BEFORE(CPfdGroup, lowXProfile, highXProfile);
PFD_BEFORE(CPfdGroup, highXProfile, lowYProfile);
PFD_BEFORE(CPfdGroup, lowYProfile, highYProfile);
PFD_BEFORE(CPfdGroup, highYProfile, drawing);
PFD_BEFORE(CPfdGroup, drawing, placeX);
PFD_BEFORE(CPfdGroup, placeX, placeY);
PFD_BEFORE(CPfdGroup, placeY, maxPlaceX);
PFD_BEFORE(CPfdGroup, maxPlaceX, minPlaceX);
PFD_BEFORE(CPfdGroup, minPlaceX, maxPlaceY);
PFD_BEFORE(CPfdGroup, maxPlaceY, minPlaceY);
PFD_BEFORE(CPfdGroup, minPlaceY, bestOffsetX);
PFD_BEFORE(CPfdGroup, bestOffsetX, bestOffsetY);

static_assert(std::is_standard_layout<CPfdBlock>::value, "CPfdBlock is standard-layout");
PFD_BEFORE(CPfdBlock, blkId, auxBlkId);
PFD_BEFORE(CPfdBlock, auxBlkId, blkType);
PFD_BEFORE(CPfdBlock, blkType, parentGroupId);
PFD_BEFORE(CPfdBlock, parentGroupId, blkSpare);
PFD_BEFORE(CPfdBlock, blkSpare, centerX);
PFD_BEFORE(CPfdBlock, centerX, centerY);
PFD_BEFORE(CPfdBlock, centerY, width);
PFD_BEFORE(CPfdBlock, width, height);
PFD_BEFORE(CPfdBlock, height, inLoX);
PFD_BEFORE(CPfdBlock, inLoX, inLoY);
PFD_BEFORE(CPfdBlock, inLoY, inHiX);
PFD_BEFORE(CPfdBlock, inHiX, inHiY);
PFD_BEFORE(CPfdBlock, inHiY, outLoX);
PFD_BEFORE(CPfdBlock, outLoX, outLoY);
PFD_BEFORE(CPfdBlock, outLoY, outHiX);
PFD_BEFORE(CPfdBlock, outHiX, outHiY);
PFD_BEFORE(CPfdBlock, outHiY, numBlkPorts);
PFD_BEFORE(CPfdBlock, numBlkPorts, blkPortIds);

static_assert(std::is_standard_layout<CPfdPort>::value, "CPfdPort is standard-layout");
PFD_BEFORE(CPfdPort, portId, auxPortId);
PFD_BEFORE(CPfdPort, auxPortId, portType);
PFD_BEFORE(CPfdPort, portType, portSide);
PFD_BEFORE(CPfdPort, portSide, parentBlkId);
PFD_BEFORE(CPfdPort, parentBlkId, childStrId);
PFD_BEFORE(CPfdPort, childStrId, origX);
PFD_BEFORE(CPfdPort, origX, origY);
PFD_BEFORE(CPfdPort, origY, surfX);
PFD_BEFORE(CPfdPort, surfX, surfY);
PFD_BEFORE(CPfdPort, surfY, loX);
PFD_BEFORE(CPfdPort, loX, loY);
PFD_BEFORE(CPfdPort, loY, hiX);
PFD_BEFORE(CPfdPort, hiX, hiY);

static_assert(std::is_standard_layout<CPfdStream>::value, "CPfdStream is standard-layout");
PFD_BEFORE(CPfdStream, strId, auxStrId);
PFD_BEFORE(CPfdStream, auxStrId, strType);
PFD_BEFORE(CPfdStream, strType, srcPortId);
PFD_BEFORE(CPfdStream, srcPortId, sinkPortId);
PFD_BEFORE(CPfdStream, sinkPortId, numPoints);
PFD_BEFORE(CPfdStream, numPoints, xCoords);
PFD_BEFORE(CPfdStream, xCoords, yCoords);

static_assert(std::is_standard_layout<CPfdSegment>::value, "CPfdSegment is standard-layout");
PFD_BEFORE(CPfdSegment, fixedCoord, hiCoord);
PFD_BEFORE(CPfdSegment, hiCoord, loCoord);
PFD_BEFORE(CPfdSegment, loCoord, strId);

static_assert(std::is_standard_layout<TestDrawing>::value, "CPfdDrawing is standard-layout");
PFD_BEFORE(TestDrawing, loX, hiX);
PFD_BEFORE(TestDrawing, hiX, loY);
PFD_BEFORE(TestDrawing, loY, hiY);
PFD_BEFORE(TestDrawing, hiY, numGroups);
PFD_BEFORE(TestDrawing, numGroups, maxGroups);
PFD_BEFORE(TestDrawing, maxGroups, groupList);
PFD_BEFORE(TestDrawing, groupList, numBlocks);
PFD_BEFORE(TestDrawing, numBlocks, maxBlocks);
PFD_BEFORE(TestDrawing, maxBlocks, blockList);
PFD_BEFORE(TestDrawing, blockList, numPorts);
PFD_BEFORE(TestDrawing, numPorts, maxPorts);
PFD_BEFORE(TestDrawing, maxPorts, portList);
PFD_BEFORE(TestDrawing, portList, numStreams);
PFD_BEFORE(TestDrawing, numStreams, maxStreams);
PFD_BEFORE(TestDrawing, maxStreams, streamList);
PFD_BEFORE(TestDrawing, streamList, numVertSegs);
PFD_BEFORE(TestDrawing, numVertSegs, maxVertSegs);
PFD_BEFORE(TestDrawing, maxVertSegs, vertSegList);
PFD_BEFORE(TestDrawing, vertSegList, numVertProfile);
PFD_BEFORE(TestDrawing, numVertProfile, maxVertProfile);
PFD_BEFORE(TestDrawing, maxVertProfile, vertProfile);
PFD_BEFORE(TestDrawing, vertProfile, numHorizSegs);
PFD_BEFORE(TestDrawing, numHorizSegs, maxHorizSegs);
PFD_BEFORE(TestDrawing, maxHorizSegs, horizSegList);
PFD_BEFORE(TestDrawing, horizSegList, numHorizProfile);
PFD_BEFORE(TestDrawing, numHorizProfile, maxHorizProfile);
PFD_BEFORE(TestDrawing, maxHorizProfile, horizProfile);
PFD_BEFORE(TestDrawing, horizProfile, masterGroupId);
PFD_BEFORE(TestDrawing, masterGroupId, reservedIndex);
PFD_BEFORE(TestDrawing, reservedIndex, masterShellThickness);
PFD_BEFORE(TestDrawing, masterShellThickness, reservedValue);

// The offsets and sizes hosts read the records with on every 64-bit target
// the library is built for (Linux, both Windows builds): exact, so that a new
// field or a wider one does not build.  (No 32-bit build exists.)
static_assert(sizeof(void*) != 8 || sizeof(CPfdSegment) == 16, "CPfdSegment is 16 bytes");
static_assert(sizeof(void*) != 8 || sizeof(CPfdPort) == 56, "CPfdPort is 56 bytes");
static_assert(sizeof(void*) != 8 || offsetof(CPfdStream, xCoords) == 24, "CPfdStream::xCoords at 24");
static_assert(sizeof(void*) != 8 || sizeof(CPfdStream) == 40, "CPfdStream is 40 bytes");
static_assert(sizeof(void*) != 8 || offsetof(CPfdBlock, blkPortIds) == 72, "CPfdBlock::blkPortIds at 72");
static_assert(sizeof(void*) != 8 || sizeof(CPfdBlock) == 80, "CPfdBlock is 80 bytes");
static_assert(sizeof(void*) != 8 || offsetof(CPfdGroup, lowXProfile) == 56, "CPfdGroup::lowXProfile at 56");
static_assert(sizeof(void*) != 8 || offsetof(CPfdGroup, drawing) == 88, "CPfdGroup::drawing at 88");
static_assert(sizeof(void*) != 8 || offsetof(CPfdGroup, bestOffsetY) == 124, "CPfdGroup::bestOffsetY at 124");
static_assert(sizeof(void*) != 8 || sizeof(CPfdGroup) == 128, "CPfdGroup is 128 bytes");
static_assert(sizeof(void*) != 8 || offsetof(TestDrawing, reservedValue) == 156, "reservedValue at 156");
static_assert(sizeof(void*) != 8 || sizeof(CPfdDrawing) == 160, "CPfdDrawing is 160 bytes");

}  // namespace pfdtest

#endif
