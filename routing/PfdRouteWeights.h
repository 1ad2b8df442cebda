// The weights of a routed-line path's cost, shared by the plain and the
// indexed search.  Internal.
#ifndef PFD_ROUTE_WEIGHTS_H
#define PFD_ROUTE_WEIGHTS_H

namespace pfd {

const long long kLengthWeight = 2;  // per unit travelled or still to go
const long long kStrProximityWeight = 5;
const long long kStrCrossingWeight = 10;
const long long kStrCoincidenceWeight = 150;
const long long kBlkProximityWeight = 20;
const long long kBlkCrossingWeight = 1000;
const long long kBendCost = 300;

}  // namespace pfd

#endif
