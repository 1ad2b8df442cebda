// The records a host reads field by field: the order checks of
// RecordLayoutChecks.h, and the offsets and sizes hosts rely on.
#include <gtest/gtest.h>

#include "RecordLayoutChecks.h"

// The same offsets and sizes on every 64-bit platform the library is built for.
TEST(RecordLayout, OffsetsAndSizesMatchTheHostsView) {
    if (sizeof(void*) != 8) GTEST_SKIP() << "figures are for 64-bit builds";
    EXPECT_EQ(sizeof(CPfdSegment), 16u);
    EXPECT_EQ(sizeof(CPfdPort), 56u);
    EXPECT_EQ(offsetof(CPfdStream, xCoords), 24u);
    EXPECT_EQ(sizeof(CPfdStream), 40u);
    EXPECT_EQ(offsetof(CPfdBlock, blkPortIds), 72u);
    EXPECT_EQ(sizeof(CPfdBlock), 80u);
    EXPECT_EQ(offsetof(CPfdGroup, lowXProfile), 56u);
    EXPECT_EQ(offsetof(CPfdGroup, drawing), 88u);
    EXPECT_EQ(sizeof(CPfdGroup), 128u);
    EXPECT_EQ(sizeof(CPfdDrawing), sizeof(TestDrawing));
}
