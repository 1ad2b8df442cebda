// Ports and streams under a host's load: deleting and re-adding a port of a
// block that carries n ports (the port-list removal is linear in n, the rest
// constant), and replacing a stream in a drawing of n streams (constant).
#include <benchmark/benchmark.h>

#include "PfdLayout.h"

namespace {

// One block with n ports on its low-x face, every other one carrying a short
// stream.
class Host : public CPfdDrawing {
public:
    explicit Host(int ports) : CPfdDrawing(100000, 100000, 2) {
        AddNewBlock(0, 50000, 50000, 1000, 200000, 2);
        for (int i = 0; i < ports; ++i) AddNewPort(0, 0, CPfdPort::SideLoX, 49500, i);
        int xs[] = {49500, 49000}, ys[] = {0, 0};
        for (int i = 0; i < ports; i += 2) {
            int added = 0;
            AddNewStream(0, i, -1, 2, xs, ys, added);
        }
    }
};

void BM_DeleteAndReAddPort(benchmark::State& state) {
    Host host(static_cast<int>(state.range(0)));
    int xs[] = {49500, 49000}, ys[] = {7, 7};
    for (auto _ : state) {
        host.DeletePort(0);
        host.AddNewPort(0, 0, CPfdPort::SideLoX, 49500, 7);
        int added = 0;
        host.AddNewStream(0, host.NumPorts() - 1, -1, 2, xs, ys, added);
    }
}
BENCHMARK(BM_DeleteAndReAddPort)->RangeMultiplier(8)->Range(8, 4096);

void BM_ReplaceStream(benchmark::State& state) {
    Host host(static_cast<int>(state.range(0)));
    int xs[] = {49500, 49000, 49000}, ys[] = {0, 0, 10};
    for (auto _ : state) {
        int port = host.GetStreamList()[0].srcPortId;
        host.DeleteStream(0);
        int added = 0;
        host.AddNewStream(0, port, -1, 3, xs, ys, added);
    }
}
BENCHMARK(BM_ReplaceStream)->RangeMultiplier(8)->Range(8, 4096);

}  // namespace
