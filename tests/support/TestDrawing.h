// A drawing as a host's derived class sees it: the protected members made
// reachable for tests, and the fields readable.  It derives from the host
// helper that keeps the segment index in step with the streams, as a host
// that routes does.
#ifndef PFD_TEST_DRAWING_H
#define PFD_TEST_DRAWING_H

#include "PfdIndexedDrawing.h"
#include "PfdLayout.h"

namespace pfdtest {

// The using-declarations only make the base's protected names public and change no behaviour; one
// for a member function brings all its overloads. The inherited constructors take the same
// arguments as CPfdIndexedDrawing. A base member the tests need must be added here before they can
// reach it, and a name the base drops makes this class fail to compile.
class TestDrawing : public CPfdIndexedDrawing {
public:
    using CPfdIndexedDrawing::CPfdIndexedDrawing;

    // Fields.
    using CPfdDrawing::blockList;
    using CPfdDrawing::groupList;
    using CPfdDrawing::hiX;
    using CPfdDrawing::hiY;
    using CPfdDrawing::horizProfile;
    using CPfdDrawing::horizSegList;
    using CPfdDrawing::loX;
    using CPfdDrawing::loY;
    using CPfdDrawing::masterGroupId;
    using CPfdDrawing::masterShellThickness;
    using CPfdDrawing::maxBlocks;
    using CPfdDrawing::maxGroups;
    using CPfdDrawing::maxHorizProfile;
    using CPfdDrawing::maxHorizSegs;
    using CPfdDrawing::maxPorts;
    using CPfdDrawing::maxStreams;
    using CPfdDrawing::maxVertProfile;
    using CPfdDrawing::maxVertSegs;
    using CPfdDrawing::numBlocks;
    using CPfdDrawing::numGroups;
    using CPfdDrawing::numHorizProfile;
    using CPfdDrawing::numHorizSegs;
    using CPfdDrawing::numPorts;
    using CPfdDrawing::numStreams;
    using CPfdDrawing::numVertProfile;
    using CPfdDrawing::numVertSegs;
    using CPfdDrawing::portList;
    using CPfdDrawing::reservedIndex;
    using CPfdDrawing::reservedValue;
    using CPfdDrawing::streamList;
    using CPfdDrawing::vertProfile;
    using CPfdDrawing::vertSegList;

    // Drawing object, groups and range tests.
    using CPfdDrawing::IsLineHorizontal;
    using CPfdDrawing::IsLineInRange;
    using CPfdDrawing::IsLineOrthogonal;
    using CPfdDrawing::IsLineVertical;
    using CPfdDrawing::IsPointInRange;
    using CPfdDrawing::IsXinRange;
    using CPfdDrawing::IsYinRange;
    using CPfdDrawing::PassDrawingObjectToGroups;
    using CPfdDrawing::ReallocLessGroupsAsNeeded;
    using CPfdDrawing::ReallocMoreGroupsAsNeeded;

    // Blocks and group deletion.
    using CPfdDrawing::ChangeBlkChildPortId;
    using CPfdDrawing::MoveBlockToEmptySlot;
    using CPfdDrawing::MoveGroupToEmptySlot;
    using CPfdDrawing::PurgeBlock;
    using CPfdDrawing::PurgeGroup;
    using CPfdDrawing::ReallocLessBlocksAsNeeded;
    using CPfdDrawing::ReallocMoreBlocksAsNeeded;
    using CPfdDrawing::RemoveBlockFromParent;
    using CPfdDrawing::RemoveGroupFromParent;
    using CPfdDrawing::WipeOutBlockExistence;

    // Ports.
    using CPfdDrawing::GenPortBounds;
    using CPfdDrawing::MovePortToEmptySlot;
    using CPfdDrawing::PurgePort;
    using CPfdDrawing::PutPortLocOnBlockSurface;
    using CPfdDrawing::ReallocLessPortsAsNeeded;
    using CPfdDrawing::ReallocMorePortsAsNeeded;
    using CPfdDrawing::RemovePortFromParent;
    using CPfdDrawing::WipeOutPortExistence;

    // Streams.
    using CPfdDrawing::AddNewStreamData;
    using CPfdDrawing::DeleteStreamData;
    using CPfdDrawing::MoveStreamToEmptySlot;
    using CPfdDrawing::PointToNewStrPort;
    using CPfdDrawing::PurgeStream;
    using CPfdDrawing::ReallocLessStreamsAsNeeded;
    using CPfdDrawing::ReallocMoreStreamsAsNeeded;
    using CPfdDrawing::RemoveRefToPortByStr;
    using CPfdDrawing::WipeOutStreamExistence;

    // Segment tables.
    using CPfdDrawing::AddNewHorizSegment;
    using CPfdDrawing::AddNewStreamSegment;
    using CPfdDrawing::AddNewStreamSegments;
    using CPfdDrawing::AddNewVertSegment;
    using CPfdDrawing::CleanUpHorizSegmentDelete;
    using CPfdDrawing::CleanUpSegmentDelete;
    using CPfdDrawing::CleanUpVertSegmentDelete;
    using CPfdDrawing::DeleteHorizSegmentRange;
    using CPfdDrawing::DeleteHorizSegments;
    using CPfdDrawing::DeleteStreamSegments;
    using CPfdDrawing::DeleteVertSegmentRange;
    using CPfdDrawing::DeleteVertSegments;
    using CPfdDrawing::GetHorizSegHighStreamID;
    using CPfdDrawing::GetHorizSegmentData;
    using CPfdDrawing::GetVertSegHighStreamID;
    using CPfdDrawing::GetVertSegmentData;
    using CPfdDrawing::HorizSegHigherBoundIndex;
    using CPfdDrawing::HorizSegLowerBoundIndex;
    using CPfdDrawing::HorizSegTargetIndex;
    using CPfdDrawing::InsertNewStreamIdInHsegs;
    using CPfdDrawing::InsertNewStreamIdInVsegs;
    using CPfdDrawing::MoveHorizSegmentRange;
    using CPfdDrawing::MoveVertSegmentRange;
    using CPfdDrawing::ReallocLessHorizSegsAsNeeded;
    using CPfdDrawing::ReallocLessVertSegsAsNeeded;
    using CPfdDrawing::ReallocMoreHorizSegsAsNeeded;
    using CPfdDrawing::ReallocMoreVertSegsAsNeeded;
    using CPfdDrawing::SwapHorizSegContigRanges;
    using CPfdDrawing::SwapVertSegContigRanges;
    using CPfdDrawing::ValidHorizSegIndex;
    using CPfdDrawing::ValidVertSegIndex;
    using CPfdDrawing::VertSegHigherBoundIndex;
    using CPfdDrawing::VertSegLowerBoundIndex;
    using CPfdDrawing::VertSegTargetIndex;

    // Segment profiles.
    using CPfdDrawing::AddToHorizProfile;
    using CPfdDrawing::AddToVertProfile;
    using CPfdDrawing::DeleteHorizProfileElemBySeg;
    using CPfdDrawing::DeleteVertProfileElemBySeg;
    using CPfdDrawing::GetHorizSegData;
    using CPfdDrawing::GetHprofIndFromHsegInd;
    using CPfdDrawing::GetIndNextHiHorizProfileElem;
    using CPfdDrawing::GetIndNextHiVertProfileElem;
    using CPfdDrawing::GetIndNextLoHorizProfileElem;
    using CPfdDrawing::GetIndNextLoVertProfileElem;
    using CPfdDrawing::GetVertSegData;
    using CPfdDrawing::GetVprofIndFromVsegInd;
    using CPfdDrawing::IsGeHorizSeg;
    using CPfdDrawing::IsGeVertSeg;
    using CPfdDrawing::IsGtHorizSeg;
    using CPfdDrawing::IsGtVertSeg;
    using CPfdDrawing::IsLeHorizSeg;
    using CPfdDrawing::IsLeVertSeg;
    using CPfdDrawing::IsLtHorizSeg;
    using CPfdDrawing::IsLtVertSeg;
    using CPfdDrawing::ReallocLessHorizProfileAsNeeded;
    using CPfdDrawing::ReallocLessVertProfileAsNeeded;
    using CPfdDrawing::ReallocMoreHorizProfileAsNeeded;
    using CPfdDrawing::ReallocMoreVertProfileAsNeeded;
    using CPfdDrawing::RemoveFromHorizProfile;
    using CPfdDrawing::RemoveFromVertProfile;
    using CPfdDrawing::RenumberIndInHorizProfile;
    using CPfdDrawing::RenumberIndInVertProfile;
    using CPfdDrawing::ValidHorizProfileElem;
    using CPfdDrawing::ValidVertProfileElem;
};

}  // namespace pfdtest

#endif
