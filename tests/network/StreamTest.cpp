/*
 * Tests the drawing's stream members: the cases of AddNewStream and AddNewStreamData, classifying
 * streams by which ends are attached, the aux-id forms, queries comparing the child streams of two
 * ports, deletion and table sizing, shifting and copying out paths, listing or detaching the
 * streams of a block, and checks of how far a port lies from its stream's end vertices. StreamTest
 * adds four ports a, b, c and e on the x faces of blocks 0 and 1, with aux ids 1..4, so the aux
 * forms can name them as (11, 1), (11, 2), (12, 3) and (12, 4). BlockStreamsTest adds four more
 * ports and five streams on top. Paths are compared through PathOf, and DrawingInvariantsHold is
 * checked after each structural change.
 */
#include <climits>
#include <vector>

#include "NetworkFixture.h"

using namespace pfdtest;

namespace {

using Ints = std::vector<int>;
using Path = std::vector<Ints>;

// Four ports, one on each block face of block 0 and block 1.
class StreamTest : public NetworkTest {
protected:
    // The ports get indices 0..3 in this order: a, b, c, e.
    StreamTest() {
        a = Port(0, CPfdPort::SideLoX, 0, 5, 1);
        b = Port(0, CPfdPort::SideHiX, 10, 5, 2);
        c = Port(1, CPfdPort::SideLoX, 100, 105, 3);
        e = Port(1, CPfdPort::SideHiX, 140, 105, 4);
    }

    int a, b, c, e;
};

// ---- AddNewStream's four cases --------------------------------------------------

TEST_F(StreamTest, TwoFreePortsGetANewStreamThatBothName) {
    // The seven-argument AddNewStream takes a type, a source port, a sink port, a point count, two
    // coordinate arrays and an out flag that is set to 1 only when a stream is added.
    int xs[] = {0, 50, 50, 100};
    int ys[] = {5, 5, 105, 105};
    int added = -1;
    d.AddNewStream(9, a, c, 4, xs, ys, added);
    EXPECT_EQ(added, 1);
    ASSERT_EQ(d.numStreams, 1);
    const CPfdStream& s = d.streamList[0];
    EXPECT_EQ((Ints{s.strId, static_cast<int>(s.auxStrId), s.strType, s.srcPortId, s.sinkPortId}),
              (Ints{0, 0, 9, a, c}));
    EXPECT_EQ(PathOf(d, 0), (Path{{0, 5}, {50, 5}, {50, 105}, {100, 105}}));
    // The stream holds its own copy of the path, so the caller's arrays may go away afterwards.
    EXPECT_NE(s.xCoords, xs);  // a copy
    EXPECT_EQ(d.GetChildStreamId(a), 0);
    EXPECT_EQ(d.GetChildStreamId(c), 0);

    // The same two ports again: the path is replaced, nothing is added.
    int xs2[] = {1, 2};
    int ys2[] = {3, 4};
    // The same pair of ports only replaces the path. The type stays 9, and the 8 given here is
    // ignored.
    d.AddNewStream(8, a, c, 2, xs2, ys2, added);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(d.numStreams, 1);
    EXPECT_EQ(PathOf(d, 0), (Path{{1, 3}, {2, 4}}));
    EXPECT_EQ(d.GetStreamType(0), 9);
}

// Port c is free and port a carries s. The stream of the port that has one gets the new path, its
// ends stay as they were, and c is not attached.
TEST_F(StreamTest, OnePortWithAStreamGetsThatStreamsPathReplaced) {
    int s = Stream(a, -1);
    int xs[] = {7, 8, 9};
    int ys[] = {1, 1, 1};
    int added = -1;
    d.AddNewStream(3, c, a, 3, xs, ys, added);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(d.numStreams, 1);
    EXPECT_EQ(PathOf(d, s), (Path{{7, 1}, {8, 1}, {9, 1}}));
    EXPECT_EQ(EndsOf(d, s), (Ints{a, -1}));
    EXPECT_EQ(d.GetChildStreamId(c), -1);
}

// When both ports already carry different streams, the call touches neither path and adds nothing.
TEST_F(StreamTest, PortsWithDifferentStreamsChangeNothing) {
    int s1 = Stream(a, b, 0, 0, 1, 0);
    int s2 = Stream(c, e, 5, 5, 6, 5);
    int xs[] = {9, 9};
    int ys[] = {9, 8};
    int added = -1;
    d.AddNewStream(1, a, c, 2, xs, ys, added);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(d.numStreams, 2);
    EXPECT_EQ(PathOf(d, s1), (Path{{0, 0}, {1, 0}}));
    EXPECT_EQ(PathOf(d, s2), (Path{{5, 5}, {6, 5}}));
}

TEST_F(StreamTest, FreeEndsGiveDisconnectedShortAndDanglingStreams) {
    int none = Stream(-1, -1);
    int shortStr = Stream(-1, c);
    int xs[] = {1, 2, 3};
    int ys[] = {0, 0, 0};
    int added = 0;
    // The source a is free and the sink 99 is not a port, so the new stream has only its source
    // attached.
    d.AddNewStream(0, a, 99, 3, xs, ys, added);  // 99 names no port: a free end
    ASSERT_EQ(added, 1);
    int dangling = d.numStreams - 1;
    // Streams 0..3 now exist: none, shortStr, dangling and longStr.
    int longStr = Stream(b, e);
    struct {
        int str;
        Ints classes;  // disconnected, short, dangling, long
    } cases[] = {
        {none, {1, 0, 0, 0}},    {shortStr, {0, 1, 0, 0}}, {dangling, {0, 1, 1, 0}},
        {longStr, {0, 0, 0, 1}}, {-1, {0, 0, 0, 0}},       {4, {0, 0, 0, 0}},
    };
    for (const auto& k : cases)
        EXPECT_EQ((Ints{d.IsDisconnectedStream(k.str), d.IsShortStream(k.str), d.IsDanglingStream(k.str),
                        d.IsLongStream(k.str)}),
                  k.classes)
            << "stream " << k.str;
    EXPECT_EQ(EndsOf(d, dangling), (Ints{a, -1}));
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(StreamTest, AStreamFromAPortToItselfIsRefused) {
    int added = -1;
    int xs[] = {0, 0};
    int ys[] = {5, 6};
    d.AddNewStream(0, a, a, 2, xs, ys, added);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(d.numStreams, 0);
    EXPECT_EQ(d.GetChildStreamId(a), -1);
    // AddNewStreamData also refuses a stream from a port to itself, returning 0.
    EXPECT_EQ(d.AddNewStreamData(0, a, a, 2, xs, ys), 0);
    EXPECT_EQ(d.numStreams, 0);
    // A port's own stream still has its path replaced through the port.
    int s = Stream(a, -1);
    // Once a carries a stream, the same self-pair counts as "one port with a stream": that
    // stream's path is replaced, and nothing is added.
    d.AddNewStream(0, a, a, 2, xs, ys, added);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(PathOf(d, s), (Path{{0, 5}, {0, 6}}));
}

TEST_F(StreamTest, BadPathsAddAndChangeNothing) {
    int s = Stream(a, c);
    int xs[] = {1, 2};
    int ys[] = {1, 2};
    struct {
        int count;
        int* xs;
        int* ys;
    } bad[] = {{-1, xs, ys}, {INT_MIN, xs, ys}, {2, nullptr, ys}, {2, xs, nullptr}, {1, nullptr, nullptr}};
    for (const auto& k : bad) {
        int added = -1;
        d.AddNewStream(0, b, e, k.count, k.xs, k.ys, added);
        EXPECT_EQ(added, 0);
        // If this call were accepted, it would replace s's path, so the PathOf check below also
        // covers it.
        d.AddNewStream(0, a, c, k.count, k.xs, k.ys, added);
        EXPECT_EQ(d.UpdateStreamPath(s, k.count, k.xs, k.ys), 0);
        EXPECT_EQ(d.AddNewStreamData(0, b, e, k.count, k.xs, k.ys), 0);
    }
    EXPECT_EQ(d.numStreams, 1);
    // s keeps the path the Stream helper gave it.
    EXPECT_EQ(PathOf(d, s), (Path{{1, 2}, {3, 2}}));
    // An empty path needs no arrays.
    int added = 0;
    // A count of 0 is valid with null arrays, both for adding a stream and for replacing a path.
    d.AddNewStream(0, b, e, 0, nullptr, nullptr, added);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(d.streamList[1].numPoints, 0);
    EXPECT_EQ(d.UpdateStreamPath(s, 0, nullptr, nullptr), 1);
    EXPECT_EQ(d.streamList[s].numPoints, 0);
}

TEST_F(StreamTest, EndsThatAreNotFreePortsInUseAreStoredFree) {
    int s = Stream(a, -1);
    int xs[] = {0};
    int ys[] = {0};
    // a already carries s; 77 and -5 name no port.
    ASSERT_EQ(d.AddNewStreamData(0, a, 77, 1, xs, ys), 1);
    EXPECT_EQ(EndsOf(d, 1), (Ints{-1, -1}));
    ASSERT_EQ(d.AddNewStreamData(0, -5, c, 1, xs, ys), 1);
    EXPECT_EQ(EndsOf(d, 2), (Ints{-1, c}));
    // a's childStrId still points to s, since the new stream did not take a over.
    EXPECT_EQ(d.GetChildStreamId(a), s);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

// ---- Aux forms ---------------------------------------------------------------

TEST_F(StreamTest, AuxFormsNameStreamsAndPortsByTheirAuxIds) {
    int xs[] = {0, 100};
    int ys[] = {5, 5};
    // The aux form takes the stream aux id, the type, then a block aux and a port aux for each
    // end. It returns 1 when a stream is added.
    EXPECT_EQ(d.AddNewStream(500_aux, 6, 11_aux, 1_aux, 12_aux, 3_aux, 2, xs, ys), 1);
    EXPECT_EQ(d.AddNewStream(501_aux, 6, 11_aux, 9_aux, 12_aux, 4_aux, 2, xs, ys),
              1);  // no port (11, 9): free source
    ASSERT_EQ(d.numStreams, 2);
    EXPECT_EQ(EndsOf(d, 0), (Ints{a, c}));
    EXPECT_EQ(EndsOf(d, 1), (Ints{-1, e}));
    EXPECT_EQ(d.GetInternalStrIdFromAuxStrId(501_aux), 1);
    EXPECT_EQ(d.GetInternalStrIdFromAuxStrId(502_aux), -1);
    // AuxStrID of an index out of range gives 0. Looking up a stream aux id that does not exist
    // gives -1.
    EXPECT_EQ(d.AuxStrID(1), 501_aux);
    EXPECT_EQ(d.AuxStrID(2), 0_aux);
    EXPECT_EQ(d.GetStreamType(500_aux), 6);
    EXPECT_EQ(d.GetStreamType(502_aux), 0);
    EXPECT_EQ(d.IsLongStream(500_aux), 1);
    EXPECT_EQ(d.IsShortStream(501_aux), 1);
    EXPECT_EQ(d.IsDisconnectedStream(502_aux), 0);
    // Replacing a path through the aux form of AddNewStream adds nothing.
    EXPECT_EQ(d.AddNewStream(600_aux, 6, 11_aux, 1_aux, 12_aux, 3_aux, 2, xs, ys), 0);
    // A call that only replaces a path does not record the new aux id on the stream.
    EXPECT_EQ(d.GetInternalStrIdFromAuxStrId(600_aux), -1);

    PfdAuxId v[4] = {9, 9, 9, 9};
    // GetStreamPorts writes the block and port aux ids of each end, with 0, 0 for a free end. For
    // an unknown stream it zeros all four outputs and returns 0.
    EXPECT_EQ(d.GetStreamPorts(501_aux, v[0], v[1], v[2], v[3]), 1);
    EXPECT_EQ((std::vector<PfdAuxId>(v, v + 4)), (std::vector<PfdAuxId>{0, 0, 12, 4}));
    EXPECT_EQ(d.GetStreamPorts(777_aux, v[0], v[1], v[2], v[3]), 0);
    EXPECT_EQ((std::vector<PfdAuxId>(v, v + 4)), (std::vector<PfdAuxId>{0, 0, 0, 0}));
    int src = 5, sink = 5;
    // The internal form with an index out of range writes -1 to both ends.
    EXPECT_EQ(d.GetStreamPorts(7, src, sink), 0);
    EXPECT_EQ((Ints{src, sink}), (Ints{-1, -1}));

    // The aux form of GetChildStreamId answers with the stream's aux id, not its index.
    EXPECT_EQ(d.GetChildStreamId(12_aux, 4_aux), 501_aux);
    PfdAuxId found = 0;
    EXPECT_EQ(d.StreamAttachedToPort(12_aux, 4_aux, found), 1);
    EXPECT_EQ(found, 501_aux);
    // Port b (11, 2) carries no stream, so e's 501 is the one child stream. Block aux 99 names
    // nothing and counts as no stream.
    EXPECT_EQ(d.OneChildStream(11_aux, 2_aux, 12_aux, 4_aux, found), 1);
    EXPECT_EQ(found, 501_aux);
    EXPECT_EQ(d.IdenticalChildStreams(11_aux, 1_aux, 12_aux, 3_aux, found), 1);
    EXPECT_EQ(found, 500_aux);
    EXPECT_EQ(d.DifferentChildStreams(11_aux, 1_aux, 12_aux, 4_aux), 1);
    EXPECT_EQ(d.NoChildStreams(11_aux, 2_aux, 99_aux, 4_aux), 1);

    int n = 0;
    int gx[2], gy[2];
    // GetStreamCoords takes the capacity of the caller's arrays, here 2, and reports the real
    // count in n.
    EXPECT_EQ(d.GetStreamCoords(501_aux, 2, n, gx, gy), 1);
    EXPECT_EQ((Ints{n, gx[1], gy[1]}), (Ints{2, 100, 5}));
    EXPECT_EQ(d.UpdateStreamPath(501_aux, 1, xs, ys), 1);
    EXPECT_EQ(d.streamList[1].numPoints, 1);
    // Deleting stream 500 moves 501 into slot 0. Deleting 500 a second time finds nothing and
    // changes nothing.
    d.DeleteStream(500_aux);
    EXPECT_EQ(d.numStreams, 1);
    EXPECT_EQ(d.GetInternalStrIdFromAuxStrId(501_aux), 0);
    d.DeleteStream(500_aux);
    EXPECT_EQ(d.numStreams, 1);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(StreamTest, AuxQueriesAnswerZeroForAStreamWithoutAuxId) {
    int s = Stream(a, c);
    EXPECT_EQ(d.GetChildStreamId(a), s);
    // For a stream whose aux id is 0, the aux queries answer 0, the same value they give when
    // there is no stream at all.
    EXPECT_EQ(d.GetChildStreamId(11_aux, 1_aux), 0_aux);
    PfdAuxId found = 42;
    // StreamAttachedToPort returns 0 here yet writes the zero aux id. When the port has no stream,
    // it leaves found alone.
    EXPECT_EQ(d.StreamAttachedToPort(11_aux, 1_aux, found), 0);
    EXPECT_EQ(found, 0_aux);  // written, but zero
    found = 42;
    EXPECT_EQ(d.StreamAttachedToPort(11_aux, 2_aux, found), 0);  // no stream: untouched
    EXPECT_EQ(found, 42_aux);
    EXPECT_EQ(d.IdenticalChildStreams(11_aux, 1_aux, 12_aux, 3_aux, found), 1);  // found, even with aux id 0
    EXPECT_EQ(found, 0_aux);
}

// ---- Child-stream queries ----------------------------------------------------------

TEST_F(StreamTest, ChildStreamQueriesCompareTwoPorts) {
    int s1 = Stream(a, c);
    int s2 = Stream(b, -1);
    struct {
        int p, q;
        int none, one, identical, different, str;
    } cases[] = {
        {e, e, 1, 0, 0, 0, -9}, {e, -1, 1, 0, 0, 0, -9}, {a, e, 0, 1, 0, 0, s1},   {-1, b, 0, 1, 0, 0, s2},
        {a, c, 0, 0, 1, 0, s1}, {a, b, 0, 0, 0, 1, -9},  {99, 99, 1, 0, 0, 0, -9},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << "ports " << k.p << ", " << k.q);
        int str = -9;
        EXPECT_EQ(d.NoChildStreams(k.p, k.q), k.none);
        // Adding the two results checks in one line that whichever of the two calls applies writes
        // the stream to str.
        EXPECT_EQ(d.OneChildStream(k.p, k.q, str) + d.IdenticalChildStreams(k.p, k.q, str),
                  k.one + k.identical);
        EXPECT_EQ(str, k.str);
        str = -9;
        EXPECT_EQ(d.IdenticalChildStreams(k.p, k.q, str), k.identical);
        EXPECT_EQ(d.DifferentChildStreams(k.p, k.q), k.different);
    }
    int str = 5;
    // StreamAttachedToPort writes -1 when the port has no stream, and the stream index when it has
    // one.
    EXPECT_EQ(d.StreamAttachedToPort(e, str), 0);
    EXPECT_EQ(str, -1);
    EXPECT_EQ(d.StreamAttachedToPort(c, str), 1);
    EXPECT_EQ(str, s1);
}

// ---- Deleting and moving -------------------------------------------------------------

TEST_F(StreamTest, DeletingStreamZeroOfThreeMovesTheLastIntoItsSlot) {
    Stream(a, -1, 0, 0, 0, 1);
    Stream(b, -1, 1, 0, 1, 1);
    Stream(c, e, 2, 0, 2, 1);
    // An aux id set directly on stream 2 shows that it moves into the slot together with the
    // stream.
    d.streamList[2].auxStrId = 9;
    // Deleting stream 0 moves stream 2 into slot 0. Ports c and e must now point to 0, and a must
    // be freed.
    d.DeleteStream(0);
    ASSERT_EQ(d.numStreams, 2);
    EXPECT_EQ(d.streamList[0].strId, 0);
    EXPECT_EQ(d.streamList[0].auxStrId, 9_aux);
    EXPECT_EQ(EndsOf(d, 0), (Ints{c, e}));
    EXPECT_EQ(PathOf(d, 0), (Path{{2, 0}, {2, 1}}));
    EXPECT_EQ(d.GetChildStreamId(c), 0);
    EXPECT_EQ(d.GetChildStreamId(e), 0);
    EXPECT_EQ(d.GetChildStreamId(a), -1);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(StreamTest, StreamTableGrowsAndShrinksInStepsOfSixteen) {
    // Each stream's path starts at x i, so PathOf shows which stream fills a slot after it moves.
    for (int i = 0; i < 17; ++i) Stream(-1, -1, i, 0, i, 1);
    EXPECT_EQ(d.maxStreams, 32);
    // Deleting one of 17 streams brings the count to 16, which shrinks the capacity to 16. Stream
    // 16 (path x 16) moves into slot 3.
    d.DeleteStream(3);
    EXPECT_EQ(d.maxStreams, 16);
    EXPECT_EQ(PathOf(d, 3), (Path{{16, 0}, {16, 1}}));
    while (d.numStreams > 0) d.DeleteStream(0);
    EXPECT_EQ(d.maxStreams, 0);
    EXPECT_EQ(d.streamList, nullptr);
}

TEST_F(StreamTest, ShiftingAStreamMovesItsPathOnly) {
    int s = Stream(a, c, 0, 5, 100, 5);
    // The shift moves only the path: (0, 5) and (100, 5) become (3, 1) and (103, 1), while the
    // ports and ends stay.
    d.MoveStream(s, 3, -4);
    EXPECT_EQ(PathOf(d, s), (Path{{3, 1}, {103, 1}}));
    EXPECT_EQ(d.portList[a].origX, 0);
    EXPECT_EQ(EndsOf(d, s), (Ints{a, c}));
    // The x coordinates clamp to INT_MAX. The y coordinates become INT_MIN + 1, and the next shift
    // of -2 clamps them to INT_MIN.
    d.MoveStream(s, INT_MAX, INT_MIN);
    d.MoveStream(s, 0, -2);  // saturates instead of overflowing
    EXPECT_EQ(PathOf(d, s), (Path{{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}}));
}

TEST_F(StreamTest, CopyingOutFailsWhenTheCallersArraysAreTooShort) {
    int s = Stream(a, c, 0, 5, 100, 5);
    int xs[2] = {-1, -1}, ys[2] = {-1, -1};
    int n = 7;
    // A capacity of 1 is too small for 2 points. The call fails, sets n to 0 and writes nothing
    // into the arrays.
    EXPECT_EQ(d.GetStreamCoords(s, 1, n, xs, ys), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(xs[0], -1);
    n = 7;
    // An invalid stream also sets n to 0, and a null array also fails.
    EXPECT_EQ(d.GetStreamCoords(s + 1, 5, n, xs, ys), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(d.GetStreamCoords(s, 2, n, nullptr, ys), 0);
    EXPECT_EQ(d.GetStreamCoords(s, 2, n, xs, ys), 1);
    EXPECT_EQ((Ints{n, xs[0], ys[0], xs[1], ys[1]}), (Ints{2, 0, 5, 100, 5}));
}

// ---- Streams of a block ---------------------------------------------------------------

class BlockStreamsTest : public StreamTest {
protected:
    // Block 1 gets four more ports: its list is c, e, f, g, h, i.  Streams:
    // 0: a-c, 1: e-f (both on block 1), 2: g to nothing, 3: b to nothing.
    // Port h has none; i carries 4: i to nothing.
    BlockStreamsTest() {
        // f, g, h and i get indices 4..7, with aux ids 5..8.
        f = Port(1, CPfdPort::SideLoY, 110, 100, 5);
        g = Port(1, CPfdPort::SideLoY, 120, 100, 6);
        h = Port(1, CPfdPort::SideHiY, 110, 120, 7);
        i = Port(1, CPfdPort::SideHiY, 120, 120, 8);
        Stream(a, c);
        Stream(e, f);
        Stream(g, -1);
        Stream(b, -1);
        Stream(i, -1);
        // Giving every stream an aux id from 900 up lets the aux forms report which stream each
        // is.
        for (int s = 0; s < 5; ++s) d.streamList[s].auxStrId = static_cast<PfdAuxId>(900 + s);
    }

    int f, g, h, i;
};

TEST_F(BlockStreamsTest, AttachedStreamsComeHighestFirstAndTwiceWhenBothEndsAreOnTheBlock) {
    int strs[8] = {};
    int n = -1;
    // Block 1's ports c, e, f, g, h, i carry streams 0, 1, 1, 2, none and 4. The result lists them
    // in reverse port order, and stream 1 appears twice because both its ends are on the block.
    EXPECT_EQ(d.GetAttachedStreams(1, 8, n, strs), 1);
    EXPECT_EQ(Ints(strs, strs + n), (Ints{4, 2, 1, 1, 0}));
    // maxStreams 2 examines only the first two ports, c and e.
    EXPECT_EQ(d.GetAttachedStreams(1, 2, n, strs), 1);
    EXPECT_EQ(Ints(strs, strs + n), (Ints{1, 0}));
    // Port h without a stream still counts toward the limit.
    EXPECT_EQ(d.GetAttachedStreams(1, 5, n, strs), 1);
    EXPECT_EQ(Ints(strs, strs + n), (Ints{2, 1, 1, 0}));
    for (int limit : {0, -3}) {
        n = -1;
        // A limit of 0 or below reports n 0 and succeeds even with a null array.
        EXPECT_EQ(d.GetAttachedStreams(1, limit, n, nullptr), 1);
        EXPECT_EQ(n, 0);
    }
    n = -1;
    EXPECT_EQ(d.GetAttachedStreams(7, 8, n, strs), 0);
    EXPECT_EQ(n, 0);
    n = -1;
    // A null array with a positive limit fails and leaves n untouched. An unknown block fails and
    // sets n to 0.
    EXPECT_EQ(d.GetAttachedStreams(1, 8, n, nullptr), 0);
    EXPECT_EQ(n, -1);
    int spare = 5;
    // StreamsAttachedToBlock tells whether any port of the block carries a stream. Its second
    // argument stays untouched in every call shown here. Block 2 has no ports.
    EXPECT_EQ(d.StreamsAttachedToBlock(1, spare), 1);
    EXPECT_EQ(d.StreamsAttachedToBlock(2, spare), 0);
    EXPECT_EQ(d.StreamsAttachedToBlock(-1, spare), 0);
    EXPECT_EQ(d.StreamsAttachedToBlock(12_aux, spare), 1);
    EXPECT_EQ(spare, 5);
}

TEST_F(BlockStreamsTest, AuxFormReportsAllFoundAndWritesAtMostMaxStreams) {
    PfdAuxId ids[3] = {1, 1, 1};
    int n = -1;
    // The aux form counts all 5 streams found in n, but writes only the first 2 (the aux ids of
    // streams 4 and 2). The third element keeps its 1.
    EXPECT_EQ(d.GetAttachedStreams(12_aux, 2, n, ids), 1);
    EXPECT_EQ(n, 5);
    EXPECT_EQ((std::vector<PfdAuxId>(ids, ids + 3)), (std::vector<PfdAuxId>{904, 902, 1}));
    EXPECT_EQ(d.GetAttachedStreams(12_aux, 0, n, nullptr), 1);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d.GetAttachedStreams(99_aux, 2, n, ids), 0);
    EXPECT_EQ(n, 0);
}

TEST_F(BlockStreamsTest, DisconnectingABlockFreesItsPortsAndListsStreamsInPortOrder) {
    int strs[8] = {};
    int n = -1;
    // Disconnecting lists the streams in port order, the reverse of GetAttachedStreams, frees the
    // block's ends and keeps every stream.
    EXPECT_EQ(d.DisconnectBlockFromStreams(1, 8, n, strs), 1);
    EXPECT_EQ(Ints(strs, strs + n), (Ints{0, 1, 1, 2, 4}));
    EXPECT_EQ(d.numStreams, 5);  // the streams stay
    int spare = 0;
    EXPECT_EQ(d.StreamsAttachedToBlock(1, spare), 0);
    EXPECT_EQ(EndsOf(d, 0), (Ints{a, -1}));
    EXPECT_EQ(EndsOf(d, 1), (Ints{-1, -1}));
    EXPECT_EQ(d.GetChildStreamId(a), 0);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(BlockStreamsTest, DisconnectingThroughTheAuxFormListsAuxIds) {
    PfdAuxId ids[8] = {};
    int n = -1;
    // With a limit of 1, only stream 0's aux id (900) is written, though n counts both. Stream 3's
    // aux id, 903, would show if it had been written.
    EXPECT_EQ(d.DisconnectBlockFromStreams(11_aux, 1, n, ids), 1);  // block 0: a, b
    EXPECT_EQ(n, 2);
    EXPECT_EQ(ids[0], 900_aux);
    EXPECT_EQ(ids[1], 0_aux);
    EXPECT_EQ(EndsOf(d, 0), (Ints{-1, c}));
    EXPECT_EQ(d.IsDisconnectedStream(3), 1);
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

// ---- Ports away from their streams ----------------------------------------------------

TEST_F(StreamTest, ADifferenceOfExactlyTheToleranceIsNoDiscrepancy) {
    int p = Port(2, CPfdPort::SideLoX, 10, 10);
    int q = Port(2, CPfdPort::SideLoX, 20, 20);
    // At tolerance 2, p differs from the first vertex by 2 in x and 1 in y, and q differs from the
    // last vertex by 1 and 2. A discrepancy needs a difference larger than the tolerance.
    Stream(p, q, 12, 9, 21, 22);  // p at (10, 10) vs (12, 9); q at (20, 20) vs (21, 22)
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(p, 2), 0);
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(p, 1), 1);
    EXPECT_EQ(d.SinkPortAndChildStreamDiscrepancy(q, 2), 0);
    EXPECT_EQ(d.SinkPortAndChildStreamDiscrepancy(q, 1), 1);
    // The sink check reads the last vertex whichever end the port is.
    EXPECT_EQ(d.SinkPortAndChildStreamDiscrepancy(p, 12), 0);
    EXPECT_EQ(d.SinkPortAndChildStreamDiscrepancy(p, 11), 1);
    // An invalid port reports no discrepancy. A valid port with no stream reports one at any
    // tolerance. A negative tolerance always fails and INT_MAX always passes.
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(-1, 0), 0);
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(a, 1000), 1);  // no stream
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(p, INT_MIN), 1);
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(p, INT_MAX), 0);
}

TEST_F(StreamTest, PathsWithoutVerticesOrTooManyAreAwayFromTheirPorts) {
    int p = Port(2, CPfdPort::SideLoX, 0, 0);
    int s = Stream(p, -1, 0, 0, 0, 0);
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(p, 0), 0);
    d.UpdateStreamPath(s, 0, nullptr, nullptr);
    // A path with no vertices counts as away from its port for both checks.
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(p, 1000), 1);
    EXPECT_EQ(d.SinkPortAndChildStreamDiscrepancy(p, 1000), 1);
    std::vector<int> zeros(257, 0);
    // A path of 257 vertices, every one at the port, still counts as away, while 256 does not.
    d.UpdateStreamPath(s, 257, zeros.data(), zeros.data());
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(p, 0), 1);
    d.UpdateStreamPath(s, 256, zeros.data(), zeros.data());
    EXPECT_EQ(d.SourcePortAndChildStreamDiscrepancy(p, 0), 0);
}

TEST_F(StreamTest, PortsAwayFromStreamTakesItsStepsInOrder) {
    // a (0, 5) and c (100, 105) carry stream 0 from (0, 5) to (100, 105);
    // b (10, 5) carries stream 1 from (10, 5); e (140, 105) carries none.
    Stream(a, c, 0, 5, 100, 105);
    Stream(b, -1, 10, 5, 10, 50);
    struct {
        int src, sink, result;
    } cases[] = {
        {e, -1, 0},  // neither carries a stream
        {a, c, 0},   // both at their ends, same stream
        {c, a, 1},   // c is away from the first vertex
        {a, b, 1},   // b is away from the last vertex of its stream
        {b, e, 1},   // e has no stream: a sink discrepancy
        {a, -1, 1},  // invalid sink: the one stream is long
        {-1, b, 1},  // b at (10, 5) vs its last vertex (10, 50)
        {b, -1, 0},  // invalid sink: the one stream is short
    };
    for (const auto& k : cases)
        EXPECT_EQ(d.PortsAwayFromStream(k.src, k.sink, 0), k.result) << k.src << " to " << k.sink;
    // The aux form names ports as (block aux, port aux): a is (11, 1) and c is (12, 3), and the
    // result follows the order of source and sink as in the internal cases.
    EXPECT_EQ(d.PortsAwayFromStream(11_aux, 1_aux, 12_aux, 3_aux, 0), 0);
    EXPECT_EQ(d.PortsAwayFromStream(12_aux, 3_aux, 11_aux, 1_aux, 0), 1);
}

// ---- Bad input ---------------------------------------------------------------------------

TEST_F(StreamTest, StreamMembersIgnoreIndicesOutOfRange) {
    int s = Stream(a, c);
    TestDrawing before(d);
    int xs[] = {1};
    int ys[] = {1};
    // Index 1 is one past the single stream, so every value here is out of range.
    for (int bad : {-1, 1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(d.AuxStrID(bad), 0_aux);
        EXPECT_EQ(d.GetStreamType(bad), 0);
        EXPECT_EQ(d.UpdateStreamPath(bad, 1, xs, ys), 0);
        d.MoveStream(bad, 1, 1);
        d.DeleteStream(bad);
        d.DeleteStreamData(bad);
        d.WipeOutStreamExistence(bad);
        d.PurgeStream(bad);
        d.MoveStreamToEmptySlot(bad, 0);
        d.MoveStreamToEmptySlot(0, bad);
        // These members take a stream index first, so each must reject the bad stream without
        // touching ports a or b.
        d.RemoveRefToPortByStr(bad, a);
        d.PointToNewStrPort(bad, a, b);
    }
    EXPECT_EQ(d.numStreams, 1);
    EXPECT_EQ(EndsOf(d, s), EndsOf(before, s));
    EXPECT_EQ(PathOf(d, s), PathOf(before, s));
    EXPECT_TRUE(DrawingInvariantsHold(d));
}

TEST_F(StreamTest, ACopiedDrawingOwnsItsPaths) {
    Stream(a, c, 1, 2, 3, 4);
    // A copy constructed from d owns separate path arrays, so deleting a stream in the copy and
    // destroying it leaves d's path intact.
    TestDrawing* copy = new TestDrawing(d);
    EXPECT_NE(copy->streamList[0].xCoords, d.streamList[0].xCoords);
    copy->DeleteStream(0);
    delete copy;
    EXPECT_EQ(PathOf(d, 0), (Path{{1, 2}, {3, 4}}));
    TestDrawing other(10, 10, 1);
    // Assignment gives the same independence: deleting the stream in d afterwards leaves other's
    // path and invariants intact.
    other = d;
    d.DeleteStream(0);
    EXPECT_EQ(PathOf(other, 0), (Path{{1, 2}, {3, 4}}));
    EXPECT_TRUE(DrawingInvariantsHold(other));
}

}  // namespace
