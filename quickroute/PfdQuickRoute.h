// CPfdQuickRoute: the engine behind CPfdDrawing::GetQuickRoute.  Internal, not
// exported.  It sees only two port points, the inner boxes of their blocks and a
// clearance, and proposes an orthogonal route of at most 12 points that leaves
// each port through the nearest face of its block, stays one clearance away
// from both blocks, and prefers few bends, then a short length.
//
// Side and direction codes share one numbering: 0 low x, 1 low y, 2 high x,
// 3 high y (the side's code is also the direction leading out through it), and
// 4 for none.  Everything lives in fixed-size members and stack buffers; the
// engine never allocates.
//
// Lifecycle: construct, give each of the four inputs (any order), GetRoute
// once, destroy.  Nothing is computed before all four inputs are present and
// consistent.
#ifndef PFD_QUICK_ROUTE_H
#define PFD_QUICK_ROUTE_H

class CPfdQuickRoute {
public:
    // Side and direction codes.
    enum { SideLoX = 0, SideLoY = 1, SideHiX = 2, SideHiY = 3, SideNone = 4 };
    // Points of one escape path and of the assembled polyline.
    enum { EscapePathLength = 3, MaxRoutePoints = 12, RouteBufferSize = 16 };

    CPfdQuickRoute();
    ~CPfdQuickRoute();

    // ---- Inputs; each setter stores its values and re-evaluates ----------
    void SetPortLocations(int x1, int y1, int x2, int y2);
    void SetFirstBlkBounds(int loX, int loY, int hiX, int hiY);
    void SetSecondBlkBounds(int loX, int loY, int hiX, int hiY);
    void SetClearance(int clearance);

    // Writes the route (numPts points into x and y, each of at least 12
    // elements) when the engine is ready, numPts = 0 when the route is refused;
    // writes nothing when the inputs are incomplete or inconsistent, when x or
    // y is null, or on a second call without a new setter call.
    void GetRoute(int& numPts, int* x, int* y);

    // ---- Re-evaluation steps ------------------------------------------------
    // inputValid = 1 when all four inputs are set, the clearance is not
    // negative, both boxes are not inverted, each port point lies in its box
    // (bounds included) and each box grown by the clearance still has int
    // coordinates.
    void ValidateInput();
    // With valid input: the side nearest each port and its exit point on it.
    void FindExitPoints();
    // With exits found: tooClose when an exit point is nearer than the
    // clearance to the other block; then the engine is ready.
    void CheckClearance();

    // Code of the box side nearest the point; ties go to the lower code.
    static void NearestBlkSide(int px, int py, int loX, int loY, int hiX, int hiY, int& side);
    // The point moved onto the given side's line; any other code gives the point.
    static void ExitPointOnSide(int side, int px, int py, int loX, int loY, int hiX, int hiY, int& ex,
                                int& ey);
    // Per-axis distance of the point from the box, 0 on an axis whose range
    // holds the point.  64-bit: the distance of two int values can exceed int.
    static void PointToBlkDistance(int px, int py, int loX, int loY, int hiX, int hiY, long long& dx,
                                   long long& dy);

    // Assembles the route from the chosen escape prefixes and middle points,
    // removes repeated and straight-through points and writes it; numPts = 0
    // when no orthogonal route came out.
    void BuildRoute(int& numPts, int* x, int* y);

    // ---- Candidate search ---------------------------------------------------
    // The chosen prefixes of the two ports' escape paths (kA and kB points, 1 to
    // 3 each, arrays of at least 3); kA = kB = 0 when no combination works.
    void ChooseEscapePrefixes(int& kA, int* xA, int* yA, int& kB, int* xB, int* yB);
    // The 0, 1 or 2 points joining the end of the first prefix to the end of
    // the second (given in its own order, from its exit end).
    void ConnectPrefixes(int firstSideCode, int kA, const int* xA, const int* yA, int secondSideCode, int kB,
                         const int* xB, const int* yB, int& count, int* xM, int* yM);

    // The escape path of port `which` (0 first, 1 second) turning toward the
    // next or the previous side: 3 points, none for side code 4.
    void GenEscapePathNext(int which, int& count, int* x, int* y);
    void GenEscapePathPrev(int which, int& count, int* x, int* y);
    // 1 and the best prefix lengths of the first port's path P (numP points)
    // and the second port's path Q, with their bends and length; 0 when no
    // pair of prefix ends is compatible.
    int BestPrefixPair(int numP, const int* xP, const int* yP, int numQ, const int* xQ, const int* yQ,
                       int& kA, int& kB, int& bends, long long& length);
    // 1 when, for each of the two blocks, both points lie beyond one same side.
    int PrefixEndsCompatible(int ax, int ay, int bx, int by);
    // Regions of the point with respect to block `which`: xRegion 0 / 2 beyond
    // the low / high x side, else 4; yRegion 1 / 3 likewise, else 4.
    void PointRegion(int x, int y, int which, int& xRegion, int& yRegion);
    // Manhattan length of prefix A + distance between the ends + length of B.
    static long long PrefixJoinLength(int kA, const int* xA, const int* yA, int kB, const int* xB,
                                      const int* yB);
    // kA + kB - 1 when the end directions are perpendicular, else kA + kB;
    // 0 when a prefix is empty.
    static int PrefixJoinBends(int kA, int dirA, int kB, int dirB);
    // Middle joins between prefix ends a and b with end directions dirA and
    // dirB: 1 and the points (one corner, two corners, one corner) on success.
    static int ConnectOneCorner(int ax, int ay, int dirA, int bx, int by, int dirB, int* xM, int* yM);
    static int ConnectTwoCorners(int ax, int ay, int dirA, int bx, int by, int dirB, int* xM, int* yM);
    static int ConnectAround(int ax, int ay, int dirA, int bx, int by, int dirB, int* xM, int* yM);
    // Direction of the step from p to q; a zero step has direction 3.
    static int SegDirection(int px, int py, int qx, int qy);
    // Direction of the step from point k-1 to point k (1-based) for k >= 2,
    // otherwise dflt.
    static int LastSegDirection(int dflt, int k, const int* x, const int* y);

    // ---- Fields, in this order ------------------------------------------------
    int firstBlkSet;
    int secondBlkSet;
    int portsSet;
    int clearanceSet;
    int inputValid;
    int exitsFound;
    int tooClose;
    int routeReady;
    int firstBlkLoX;
    int firstBlkHiX;
    int firstBlkLoY;
    int firstBlkHiY;
    int secondBlkLoX;
    int secondBlkHiX;
    int secondBlkLoY;
    int secondBlkHiY;
    int firstPortX;
    int firstPortY;
    int secondPortX;
    int secondPortY;
    int firstExitX;
    int firstExitY;
    int secondExitX;
    int secondExitY;
    int firstSide;
    int secondSide;
    int clearance;

private:
    // The fields of one port and its block, so that the first and second
    // port's logic is written once.
    struct PortFields {
        int& blkSet;
        int& blkLoX;
        int& blkLoY;
        int& blkHiX;
        int& blkHiY;
        int& portX;
        int& portY;
        int& exitX;
        int& exitY;
        int& side;
    };
    PortFields Port(int which);

    void SetBlkBounds(int which, int loX, int loY, int hiX, int hiY);
    void Reevaluate();
    int PortInputValid(int which);
    int ExitClearOfOtherBlk(int which);
    void GenEscapePath(int which, int turn, int& count, int* x, int* y);
};

#endif
