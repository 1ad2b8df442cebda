// The quick route's choice among its candidates, as a property: the pair of
// escape-path prefixes it returns is one that the search may consider, and no
// candidate it may consider has no more bends and a shorter length.  The
// candidates are enumerated here from the rules (escape paths around the
// grown blocks, compatible prefix ends, pairs up to one point beyond the first
// compatible pair's size), and weighed here; the engine's own choice is only
// compared with them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "quickroute/PfdQuickRoute.h"

namespace {

struct Box {
    int loX, loY, hiX, hiY;
};

struct Candidate {
    int kA, kB;
    int bends;
    long long length;
};

// The escape path of a port with side s and exit (ex, ey) around its block
// grown by the clearance, turning toward the next side (next) or the
// previous one.
void EscapePath(int s, int ex, int ey, const Box& b, int c, bool next, int* x, int* y) {
    const int L = b.loX - c, R = b.hiX + c, B = b.loY - c, T = b.hiY + c;
    // Point 1 straight out; point 2 the grown corner toward the turn; point 3
    // the next corner along that side.
    const int out[4][2] = {{L, ey}, {ex, B}, {R, ey}, {ex, T}};
    const int corners[4][2][2] = {{{L, B}, {L, T}}, {{R, B}, {L, B}}, {{R, T}, {R, B}}, {{L, T}, {R, T}}};
    const int third[4][2][2] = {{{R, B}, {R, T}}, {{R, T}, {L, T}}, {{L, T}, {L, B}}, {{L, B}, {R, B}}};
    const int turn = next ? 0 : 1;
    x[0] = out[s][0], y[0] = out[s][1];
    x[1] = corners[s][turn][0], y[1] = corners[s][turn][1];
    x[2] = third[s][turn][0], y[2] = third[s][turn][1];
}

// Both points beyond one same side of the box.
bool BeyondOneSide(int ax, int ay, int bx, int by, const Box& b) {
    return (ax < b.loX && bx < b.loX) || (ax > b.hiX && bx > b.hiX) || (ay < b.loY && by < b.loY) ||
           (ay > b.hiY && by > b.hiY);
}

int Direction(int px, int py, int qx, int qy) {
    const long long dx = static_cast<long long>(qx) - px, dy = static_cast<long long>(qy) - py;
    if (std::llabs(dx) > std::llabs(dy)) return dx < 0 ? 0 : 2;
    return dy < 0 ? 1 : 3;
}

long long Manhattan(int ax, int ay, int bx, int by) {
    return std::llabs(static_cast<long long>(ax) - bx) + std::llabs(static_cast<long long>(ay) - by);
}

long long PrefixLength(int k, const int* x, const int* y) {
    long long length = 0;
    for (int i = 1; i < k; ++i) length += Manhattan(x[i - 1], y[i - 1], x[i], y[i]);
    return length;
}

// The pairs of prefixes of P (first port, side sA) and Q (second port, side
// sB) that the search may weigh: compatible ends with both blocks, in the walk
// order, up to one point beyond the first compatible pair's size.
std::vector<Candidate> Considered(const int* xP, const int* yP, int sA, const int* xQ, const int* yQ, int sB,
                                  const Box& first, const Box& second) {
    static const int kOrder[9][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 1}, {2, 3}, {3, 2}, {3, 3}};
    std::vector<Candidate> found;
    int firstTotal = -1;
    for (const auto& pair : kOrder) {
        const int kA = pair[0], kB = pair[1];
        if (firstTotal >= 0 && kA + kB > firstTotal + 1) break;
        const int ax = xP[kA - 1], ay = yP[kA - 1], bx = xQ[kB - 1], by = yQ[kB - 1];
        if (!BeyondOneSide(ax, ay, bx, by, first) || !BeyondOneSide(ax, ay, bx, by, second)) continue;
        if (firstTotal < 0) firstTotal = kA + kB;
        const int dA = kA >= 2 ? Direction(xP[kA - 2], yP[kA - 2], ax, ay) : sA;
        const int dB = kB >= 2 ? Direction(xQ[kB - 2], yQ[kB - 2], bx, by) : sB;
        const bool perpendicular = (dA - dB) % 2 != 0;
        const long long length =
            PrefixLength(kA, xP, yP) + Manhattan(ax, ay, bx, by) + PrefixLength(kB, xQ, yQ);
        found.push_back({kA, kB, kA + kB - (perpendicular ? 1 : 0), length});
    }
    return found;
}

bool Dominates(const Candidate& a, const Candidate& b) { return a.bends <= b.bends && a.length < b.length; }

TEST(QuickRouteChoice, NoConsideredCandidateHasNoMoreBendsAndIsShorter) {
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> coord(0, 300), size(4, 120), clearance(0, 30);
    int checkedPairs = 0, choices = 0;
    for (int round = 0; round < 60000; ++round) {
        Box boxes[2];
        int px[2], py[2];
        for (int b = 0; b < 2; ++b) {
            boxes[b].loX = coord(rng), boxes[b].loY = coord(rng);
            boxes[b].hiX = boxes[b].loX + size(rng), boxes[b].hiY = boxes[b].loY + size(rng);
            // A port on one face of its block.
            const int face = std::uniform_int_distribution<int>(0, 3)(rng);
            px[b] = std::uniform_int_distribution<int>(boxes[b].loX, boxes[b].hiX)(rng);
            py[b] = std::uniform_int_distribution<int>(boxes[b].loY, boxes[b].hiY)(rng);
            if (face == 0) px[b] = boxes[b].loX;
            if (face == 1) py[b] = boxes[b].loY;
            if (face == 2) px[b] = boxes[b].hiX;
            if (face == 3) py[b] = boxes[b].hiY;
        }
        const int c = clearance(rng);
        CPfdQuickRoute e;
        e.SetPortLocations(px[0], py[0], px[1], py[1]);
        e.SetFirstBlkBounds(boxes[0].loX, boxes[0].loY, boxes[0].hiX, boxes[0].hiY);
        e.SetSecondBlkBounds(boxes[1].loX, boxes[1].loY, boxes[1].hiX, boxes[1].hiY);
        e.SetClearance(c);
        if (!e.routeReady) continue;

        // Each combination of escape paths: the engine's best pair is one it
        // may consider, weighed as here, and none it may consider beats it.
        int paths[2][2][2][3];  // port, next/prev, x/y, point
        for (int port = 0; port < 2; ++port)
            for (int turn = 0; turn < 2; ++turn)
                EscapePath(port == 0 ? e.firstSide : e.secondSide, port == 0 ? e.firstExitX : e.secondExitX,
                           port == 0 ? e.firstExitY : e.secondExitY, boxes[port], c, turn == 0,
                           paths[port][turn][0], paths[port][turn][1]);
        std::vector<Candidate> bests;
        std::vector<int> bestTurns;
        for (int turnA = 0; turnA < 2; ++turnA) {
            for (int turnB = 0; turnB < 2; ++turnB) {
                const int* xP = paths[0][turnA][0];
                const int* yP = paths[0][turnA][1];
                const int* xQ = paths[1][turnB][0];
                const int* yQ = paths[1][turnB][1];
                const std::vector<Candidate> considered =
                    Considered(xP, yP, e.firstSide, xQ, yQ, e.secondSide, boxes[0], boxes[1]);
                Candidate got{0, 0, 0, 0};
                const int found =
                    e.BestPrefixPair(3, xP, yP, 3, xQ, yQ, got.kA, got.kB, got.bends, got.length);
                ASSERT_EQ(found, considered.empty() ? 0 : 1) << "round " << round;
                if (!found) continue;
                bool isConsidered = false;
                for (const Candidate& cand : considered) {
                    ASSERT_FALSE(Dominates(cand, got)) << "round " << round << ": pair " << cand.kA << ","
                                                       << cand.kB << " beats " << got.kA << "," << got.kB;
                    if (cand.kA == got.kA && cand.kB == got.kB) {
                        isConsidered = true;
                        ASSERT_EQ(cand.bends, got.bends) << "round " << round;
                        ASSERT_EQ(cand.length, got.length) << "round " << round;
                    }
                }
                ASSERT_TRUE(isConsidered) << "round " << round;
                ++checkedPairs;
                bests.push_back(got);
                bestTurns.push_back(2 * turnA + turnB);
            }
        }

        // The chosen prefixes are one combination's best, and no other
        // combination's best beats it.
        int kA = 0, kB = 0, xA[3], yA[3], xB[3], yB[3];
        e.ChooseEscapePrefixes(kA, xA, yA, kB, xB, yB);
        ASSERT_EQ(kA > 0, !bests.empty()) << "round " << round;
        if (bests.empty()) continue;
        int chosen = -1;
        for (size_t i = 0; i < bests.size() && chosen < 0; ++i) {
            const int* xP = paths[0][bestTurns[i] / 2][0];
            const int* yP = paths[0][bestTurns[i] / 2][1];
            const int* xQ = paths[1][bestTurns[i] % 2][0];
            const int* yQ = paths[1][bestTurns[i] % 2][1];
            if (bests[i].kA != kA || bests[i].kB != kB) continue;
            bool same = true;
            for (int k = 0; k < kA; ++k) same = same && xA[k] == xP[k] && yA[k] == yP[k];
            for (int k = 0; k < kB; ++k) same = same && xB[k] == xQ[k] && yB[k] == yQ[k];
            if (same) chosen = static_cast<int>(i);
        }
        ASSERT_GE(chosen, 0) << "round " << round << ": the chosen prefixes are no combination's best";
        for (const Candidate& other : bests)
            ASSERT_FALSE(Dominates(other, bests[chosen])) << "round " << round;
        ++choices;
    }
    EXPECT_GT(checkedPairs, 100000);
    EXPECT_GT(choices, 30000);
}

}  // namespace
