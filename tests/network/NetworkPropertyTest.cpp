// Random sequences of operations on groups, blocks, ports and streams, checked
// after every step against the invariant checker and against a plain model of
// the network kept by aux ids: which ports each block has, where each port's
// original point is, which stream each port carries, and each stream's ends
// and path.
#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "NetworkFixture.h"

using namespace pfdtest;

namespace {

// A port as the model holds it, keyed by its aux id in NetworkModel::ports: blk is the aux id of
// its block, stream the aux id of the stream it carries, and x, y the original point that
// MatchesModel compares with GetOrigPortInfo.
struct ModelPort {
    PfdAuxId blk;
    PfdAuxId stream;  // 0: none
    int x, y;
};

// A stream as the model holds it; xs and ys must equal what GetStreamCoords returns, in order and
// count.
struct ModelStream {
    PfdAuxId src, sink;  // port aux ids, 0: free end
    std::vector<int> xs, ys;
};

// The model's methods keep one rule: a port's stream is s exactly when s names that port as its
// src or sink. Step updates the model for valid indices only and calls the drawing in every case,
// so an out-of-range index must leave the drawing unchanged for MatchesModel to pass.
class NetworkModel {
public:
    std::set<PfdAuxId> blocks;
    std::map<PfdAuxId, ModelPort> ports;
    std::map<PfdAuxId, ModelStream> streams;

    // Frees only this end; the stream stays in the model even when both its ends are now free.
    void FreeEnd(PfdAuxId port) {
        ModelPort& p = ports.at(port);
        if (p.stream != 0) {
            ModelStream& s = streams.at(p.stream);
            if (s.src == port)
                s.src = 0;
            else if (s.sink == port)
                s.sink = 0;
        }
        p.stream = 0;
    }

    // The back-links are cleared before erase because s refers into the map and dangles once the
    // entry is erased.
    void DeleteStream(PfdAuxId str) {
        const ModelStream& s = streams.at(str);
        if (s.src != 0) ports.at(s.src).stream = 0;
        if (s.sink != 0) ports.at(s.sink).stream = 0;
        streams.erase(str);
    }

    // A stream attached by this port alone goes with it; one attached at both ends keeps its other
    // end. Example: src 5, sink 0, deleting port 5 deletes the stream.
    void DeletePort(PfdAuxId port) {
        PfdAuxId str = ports.at(port).stream;
        if (str != 0) {
            const ModelStream& s = streams.at(str);
            if ((s.src != 0) + (s.sink != 0) == 1)
                DeleteStream(str);
            else
                FreeEnd(port);
        }
        ports.erase(port);
    }

    // The block's ports are gathered first because DeletePort erases from ports, which would break
    // a loop over that map.
    void DeleteBlock(PfdAuxId blk) {
        std::vector<PfdAuxId> own;
        for (const auto& p : ports)
            if (p.second.blk == blk) own.push_back(p.first);
        for (PfdAuxId p : own) DeletePort(p);
        blocks.erase(blk);
    }

    // Only the ports' original points shift; stream paths are left as they are.
    void MoveBlock(PfdAuxId blk, int dx, int dy) {
        for (auto& p : ports)
            if (p.second.blk == blk) p.second.x += dx, p.second.y += dy;
    }
};

// The parameter seeds the generator, so each seed replays one fixed sequence of steps.
class NetworkProperty : public ::testing::TestWithParam<unsigned> {
protected:
    NetworkProperty() : d(2000, 2000, 3), rng(GetParam()) {}

    // Both bounds are inclusive.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    // An index of a table of n records, now and then one out of range.
    int PickIndex(int n) { return Pick(0, 19) == 0 || n == 0 ? Pick(-2, n + 1) : Pick(0, n - 1); }
    // The aux readers are called before the drawing call that may remove the record, so the model
    // can be updated by aux id.
    PfdAuxId PortAuxOf(int port) { return d.portList[port].auxPortId; }
    PfdAuxId BlockAuxOf(int blk) { return d.blockList[blk].auxBlkId; }
    bool IsPort(int i) { return 0 <= i && i < d.numPorts; }
    bool IsBlock(int i) { return 0 <= i && i < d.numBlocks; }

    // Between 0 and maxLen coordinates, each in 0..2000.
    std::vector<int> RandomPath(int maxLen) {
        std::vector<int> v(Pick(0, maxLen));
        for (int& c : v) c = Pick(0, 2000);
        return v;
    }

    void Step();
    ::testing::AssertionResult MatchesModel();

    TestDrawing d;
    NetworkModel m;
    std::mt19937 rng;
    PfdAuxId nextAux = 1;
};

void NetworkProperty::Step() {
    // Seventeen outcomes; cases listed together make that operation more frequent, and 16 falls to
    // the group case.
    switch (Pick(0, 16)) {
        case 0:
        case 1: {  // a block in the master group or another group
            // A non-master group is chosen, one time in three, only when one exists.
            int group = d.numGroups > 1 && Pick(0, 2) == 0 ? Pick(1, d.numGroups - 1) : 0;
            int before = d.numBlocks;
            d.AddNewBlock(group, Pick(50, 1950), Pick(50, 1950), Pick(2, 60), Pick(2, 60), Pick(0, 5));
            // The aux id and the model entry are given only if the drawing really grew.
            if (d.numBlocks > before) {
                d.blockList[before].auxBlkId = nextAux;
                m.blocks.insert(nextAux++);
            }
            break;
        }
        case 2: {
            int blk = PickIndex(d.numBlocks);
            // The model is updated first because BlockAuxOf reads the record the deletion removes.
            if (IsBlock(blk)) m.DeleteBlock(BlockAuxOf(blk));
            d.DeleteBlock(blk);
            break;
        }
        case 3: {
            int blk = PickIndex(d.numBlocks);
            int dx = Pick(-30, 30), dy = Pick(-30, 30);
            if (!IsBlock(blk)) {
                d.MoveBlock(blk, dx, dy);
                break;
            }
            // As a careful caller does: out of the group's profiles while moving.
            m.MoveBlock(BlockAuxOf(blk), dx, dy);
            // The group reference is read before the move and used for both profile updates.
            CPfdGroup& g = d.groupList[d.blockList[blk].parentGroupId];
            g.RemoveFromProfiles(blk);
            d.MoveBlock(blk, dx, dy);
            g.AddToProfiles(blk);
            break;
        }
        case 4:
        case 5:
        case 6: {
            // Pick(0, -1) would be an invalid range, so an empty block table skips the step.
            if (d.numBlocks == 0) break;
            int blk = Pick(0, d.numBlocks - 1);
            int x = Pick(0, 2000), y = Pick(0, 2000);
            // Adding by the block's aux id must succeed; nextAux becomes the port's aux id.
            ASSERT_EQ(d.AddNewPort(BlockAuxOf(blk), nextAux, Pick(0, 3), x, y), 1);
            m.ports[nextAux++] = {BlockAuxOf(blk), 0, x, y};
            break;
        }
        case 7: {
            int port = PickIndex(d.numPorts);
            int dx = Pick(-30, 30), dy = Pick(-30, 30);
            // The first form is relative and shifts the model point; the four-argument form is
            // expected to set the original point to (dx, dy).
            if (Pick(0, 1) == 0) {
                if (IsPort(port)) m.ports.at(PortAuxOf(port)).x += dx, m.ports.at(PortAuxOf(port)).y += dy;
                d.MovePort(port, dx, dy);
            } else {
                if (IsPort(port)) m.ports.at(PortAuxOf(port)).x = dx, m.ports.at(PortAuxOf(port)).y = dy;
                d.MovePort(port, Pick(-15, -9), dx, dy);
            }
            break;
        }
        case 8: {
            int port = PickIndex(d.numPorts);
            if (IsPort(port)) m.DeletePort(PortAuxOf(port));
            d.DeletePort(port);
            break;
        }
        case 9: {
            int port = PickIndex(d.numPorts);
            // Disconnecting frees only this end; the stream is kept.
            if (IsPort(port)) m.FreeEnd(PortAuxOf(port));
            d.DisconnectPortFromStream(port);
            break;
        }
        case 10:
        case 11:
        case 12: {  // a stream between two ports named by aux pairs; now and then a pair naming no port
            // Each row is {block aux, port aux}, row 0 the source and row 1 the sink; {0, 0} is a
            // free end.
            PfdAuxId ends[2][2] = {{0, 0}, {0, 0}};
            std::vector<int> freePorts;
            // Ports with no child stream are collected so that two picks in three land on a free
            // port and additions often succeed.
            for (int p = 0; p < d.numPorts; ++p)
                if (d.portList[p].childStrId == -1) freePorts.push_back(p);
            for (auto& e : ends) {
                int port = PickIndex(d.numPorts);
                if (!freePorts.empty() && Pick(0, 2) > 0)
                    port = freePorts[Pick(0, static_cast<int>(freePorts.size()) - 1)];
                // One time in ten a valid port is still left as a free end.
                if (IsPort(port) && Pick(0, 9) > 0) {
                    e[0] = BlockAuxOf(d.portList[port].parentBlkId);
                    e[1] = PortAuxOf(port);
                }
            }
            if (Pick(0, 9) == 0) ends[1][0] = ends[0][0], ends[1][1] = ends[0][1];  // the same port twice
            // ys is xs reversed, so both arrays always have the same length.
            std::vector<int> xs = RandomPath(6), ys = xs;
            std::reverse(ys.begin(), ys.end());
            int added = d.AddNewStream(nextAux, 1, ends[0][0], ends[0][1], ends[1][0], ends[1][1],
                                       static_cast<int>(xs.size()), xs.data(), ys.data());
            PfdAuxId src = ends[0][1], sink = ends[1][1];
            // a and b are the streams the model already has on the chosen ports, 0 for none or for
            // a free end.
            PfdAuxId a = src ? m.ports.at(src).stream : 0, b = sink ? m.ports.at(sink).stream : 0;
            // With both ends free, only a nonzero port used twice must be refused; two free ends
            // make a stream with no ports.
            if (a == 0 && b == 0) {
                bool selfLoop = src != 0 && src == sink;
                ASSERT_EQ(added, selfLoop ? 0 : 1);
                if (selfLoop) break;
                m.streams[nextAux] = {src, sink, xs, ys};
                if (src) m.ports.at(src).stream = nextAux;
                if (sink) m.ports.at(sink).stream = nextAux;
                ++nextAux;
            } else {
                // A refused addition whose taken ends lie on a single stream is expected to
                // replace that stream's path; with two different streams nothing changes.
                ASSERT_EQ(added, 0);
                if (a == 0 || b == 0 || a == b)
                    m.streams.at(a ? a : b).xs = xs, m.streams.at(a ? a : b).ys = ys;
            }
            break;
        }
        case 13: {
            int str = PickIndex(d.numStreams);
            // Up to 300 points with every y equal to 7; the call must succeed for each valid
            // index, whatever the length.
            std::vector<int> xs = RandomPath(300), ys(xs.size(), 7);
            int ok = d.UpdateStreamPath(str, static_cast<int>(xs.size()), xs.data(), ys.data());
            ASSERT_EQ(ok, str >= 0 && str < d.numStreams ? 1 : 0);
            if (ok)
                m.streams.at(d.streamList[str].auxStrId).xs = xs,
                m.streams.at(d.streamList[str].auxStrId).ys = ys;
            break;
        }
        case 14: {
            int str = PickIndex(d.numStreams);
            // A valid stream is deleted through its aux id; an invalid index goes to the index
            // form.
            if (0 <= str && str < d.numStreams) {
                m.DeleteStream(d.streamList[str].auxStrId);
                d.DeleteStream(d.streamList[str].auxStrId);
            } else {
                d.DeleteStream(str);
            }
            break;
        }
        case 15: {
            int blk = PickIndex(d.numBlocks);
            int strs[256];
            // n starts at -1 so that an invalid block is seen to set it to 0.
            int n = -1;
            d.DisconnectBlockFromStreams(blk, 256, n, strs);
            if (!IsBlock(blk)) {
                ASSERT_EQ(n, 0);
                break;
            }
            // Multisets compare counts too: a stream with both ends on this block is expected
            // twice.
            std::multiset<PfdAuxId> expected, listed;
            for (auto& p : m.ports)
                if (p.second.blk == BlockAuxOf(blk) && p.second.stream != 0) {
                    expected.insert(p.second.stream);
                    // FreeEnd changes no map keys, so the loop over ports stays valid.
                    m.FreeEnd(p.first);
                }
            // The listed indices are turned into aux ids after the disconnect.
            for (int k = 0; k < n; ++k) listed.insert(d.streamList[strs[k]].auxStrId);
            ASSERT_EQ(listed, expected);
            break;
        }
        default: {  // groups come and go, taking their blocks along
            if (Pick(0, 1) == 0) {
                int lo = Pick(0, 1000);
                d.AddNewGroup(lo, lo + 800, lo, lo + 800);
            } else {
                // Index 0 and out-of-range indices leave the model as it is, so the drawing must
                // refuse them.
                int group = PickIndex(d.numGroups);
                if (group > 0 && group < d.numGroups)
                    for (int b = 0; b < d.numBlocks; ++b)
                        if (d.blockList[b].parentGroupId == group) m.DeleteBlock(BlockAuxOf(b));
                d.DeleteGroup(group);
            }
            break;
        }
    }
}

::testing::AssertionResult NetworkProperty::MatchesModel() {
    // Counts come first; the checks after them look records up by aux id.
    if (d.numBlocks != static_cast<int>(m.blocks.size()) || d.numPorts != static_cast<int>(m.ports.size()) ||
        d.numStreams != static_cast<int>(m.streams.size()))
        return ::testing::AssertionFailure()
               << "counts " << d.numBlocks << "/" << d.numPorts << "/" << d.numStreams << ", model "
               << m.blocks.size() << "/" << m.ports.size() << "/" << m.streams.size();
    for (PfdAuxId b : m.blocks)
        if (d.GetInternalBlkIdFromAuxBlkId(b) < 0)
            return ::testing::AssertionFailure() << "block " << b << " lost";
    for (const auto& entry : m.ports) {
        const ModelPort& mp = entry.second;
        int x = 0, y = 0, type = 0, side = 0;
        // Moves are checked against the original point, not the bounds box.
        if (!d.GetOrigPortInfo(mp.blk, entry.first, x, y, type, side) || x != mp.x || y != mp.y)
            return ::testing::AssertionFailure() << "port " << entry.first << " lost or moved";
        // GetChildStreamId is compared as an aux id, with 0 for no stream.
        if (d.GetChildStreamId(mp.blk, entry.first) != mp.stream)
            return ::testing::AssertionFailure() << "port " << entry.first << " carries the wrong stream";
    }
    for (const auto& entry : m.streams) {
        const ModelStream& ms = entry.second;
        PfdAuxId srcBlk = 0, src = 0, sinkBlk = 0, sink = 0;
        if (!d.GetStreamPorts(entry.first, srcBlk, src, sinkBlk, sink) || src != ms.src || sink != ms.sink)
            return ::testing::AssertionFailure() << "stream " << entry.first << " has the wrong ends";
        if (srcBlk != (ms.src ? m.ports.at(ms.src).blk : 0) ||
            sinkBlk != (ms.sink ? m.ports.at(ms.sink).blk : 0))
            return ::testing::AssertionFailure() << "stream " << entry.first << " ends on the wrong blocks";
        // 300 is the longest path RandomPath can give in case 13.
        std::vector<int> xs(300), ys(300);
        int n = -1;
        d.GetStreamCoords(entry.first, 300, n, xs.data(), ys.data());
        xs.resize(n);
        ys.resize(n);
        if (xs != ms.xs || ys != ms.ys)
            return ::testing::AssertionFailure() << "stream " << entry.first << " path";
    }
    return DrawingInvariantsHold(d);
}

TEST_P(NetworkProperty, RandomOperationsKeepTheNetworkConsistent) {
    for (int step = 0; step < 600; ++step) {
        // ASSERT failures inside Step only return from Step, so ASSERT_NO_FATAL_FAILURE is needed
        // to stop the loop.
        ASSERT_NO_FATAL_FAILURE(Step()) << "step " << step;
        ASSERT_TRUE(MatchesModel()) << "step " << step;
    }
    // A copy carries the whole network and owns it.
    TestDrawing copy(d);
    ASSERT_TRUE(DrawingInvariantsHold(copy));
    while (d.numBlocks > 0) d.DeleteBlock(0);
    EXPECT_EQ(d.numPorts, 0);
    EXPECT_TRUE(DrawingInvariantsHold(d));
    // The copy still holds every stream of the model after d lost its blocks.
    EXPECT_EQ(copy.numStreams, static_cast<int>(m.streams.size()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, NetworkProperty, ::testing::Values(1_aux, 2_aux, 3_aux, 20261213_aux));

}  // namespace
