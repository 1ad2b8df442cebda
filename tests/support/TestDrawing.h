// A drawing as a host's derived class sees it: the protected members made
// reachable for tests, and the fields readable.  It derives from the host
// helper that keeps the segment index in step with the streams, as a host
// that routes does.
#ifndef PFD_TEST_DRAWING_H
#define PFD_TEST_DRAWING_H

#include "PfdIndexedDrawing.h"
#include "PfdLayout.h"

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
    using CPfdDrawing::ReallocMoreBlocksAsNeeded;
    using CPfdDrawing::ReallocLessBlocksAsNeeded;
    using CPfdDrawing::WipeOutBlockExistence;
    using CPfdDrawing::RemoveBlockFromParent;
    using CPfdDrawing::PurgeBlock;
    using CPfdDrawing::MoveBlockToEmptySlot;
    using CPfdDrawing::ChangeBlkChildPortId;
    using CPfdDrawing::PurgeGroup;
    using CPfdDrawing::MoveGroupToEmptySlot;
    using CPfdDrawing::RemoveGroupFromParent;

    // Ports.
    using CPfdDrawing::ReallocMorePortsAsNeeded;
    using CPfdDrawing::ReallocLessPortsAsNeeded;
    using CPfdDrawing::WipeOutPortExistence;
    using CPfdDrawing::RemovePortFromParent;
    using CPfdDrawing::PurgePort;
    using CPfdDrawing::MovePortToEmptySlot;
    using CPfdDrawing::GenPortBounds;
    using CPfdDrawing::PutPortLocOnBlockSurface;

    // Streams.
    using CPfdDrawing::AddNewStreamData;
    using CPfdDrawing::ReallocMoreStreamsAsNeeded;
    using CPfdDrawing::ReallocLessStreamsAsNeeded;
    using CPfdDrawing::DeleteStreamData;
    using CPfdDrawing::WipeOutStreamExistence;
    using CPfdDrawing::PurgeStream;
    using CPfdDrawing::MoveStreamToEmptySlot;
    using CPfdDrawing::RemoveRefToPortByStr;
    using CPfdDrawing::PointToNewStrPort;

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

#endif
