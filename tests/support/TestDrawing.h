// A drawing as a host's derived class sees it: the protected members made
// reachable for tests, and the fields readable.
#ifndef PFD_TEST_DRAWING_H
#define PFD_TEST_DRAWING_H

#include "PfdLayout.h"

class TestDrawing : public CPfdDrawing {
public:
    using CPfdDrawing::CPfdDrawing;

    // Fields.
    using CPfdDrawing::loX;
    using CPfdDrawing::hiX;
    using CPfdDrawing::loY;
    using CPfdDrawing::hiY;
    using CPfdDrawing::numGroups;
    using CPfdDrawing::maxGroups;
    using CPfdDrawing::groupList;
    using CPfdDrawing::numBlocks;
    using CPfdDrawing::maxBlocks;
    using CPfdDrawing::blockList;
    using CPfdDrawing::numPorts;
    using CPfdDrawing::maxPorts;
    using CPfdDrawing::portList;
    using CPfdDrawing::numStreams;
    using CPfdDrawing::maxStreams;
    using CPfdDrawing::streamList;
    using CPfdDrawing::numVertSegs;
    using CPfdDrawing::maxVertSegs;
    using CPfdDrawing::vertSegList;
    using CPfdDrawing::numVertProfile;
    using CPfdDrawing::maxVertProfile;
    using CPfdDrawing::vertProfile;
    using CPfdDrawing::numHorizSegs;
    using CPfdDrawing::maxHorizSegs;
    using CPfdDrawing::horizSegList;
    using CPfdDrawing::numHorizProfile;
    using CPfdDrawing::maxHorizProfile;
    using CPfdDrawing::horizProfile;
    using CPfdDrawing::masterGroupId;
    using CPfdDrawing::reservedIndex;
    using CPfdDrawing::masterShellThickness;
    using CPfdDrawing::reservedValue;

    // Drawing object, groups and range tests.
    using CPfdDrawing::ReallocMoreGroupsAsNeeded;
    using CPfdDrawing::ReallocLessGroupsAsNeeded;
    using CPfdDrawing::PassDrawingObjectToGroups;
    using CPfdDrawing::IsLineOrthogonal;
    using CPfdDrawing::IsLineVertical;
    using CPfdDrawing::IsLineHorizontal;
    using CPfdDrawing::IsLineInRange;
    using CPfdDrawing::IsPointInRange;
    using CPfdDrawing::IsXinRange;
    using CPfdDrawing::IsYinRange;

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

    // Streams.

    // Segment tables.

    // Segment profiles.
};

#endif
