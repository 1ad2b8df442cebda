// The quick route in drawings of growing size: it looks only at the two ports
// and their blocks, so its time should not grow with the number of blocks.
// Each block carries one port on each face; the routes cycle through pairs of
// ports on different blocks, so every shape of candidate search is met.
#include <benchmark/benchmark.h>

#include "PfdLayout.h"

namespace {

class Host : public CPfdDrawing {
public:
    // Blocks of 60 by 40 on a grid with 200 between centres.
    explicit Host(int blocks) : CPfdDrawing(0, 0, 200 * blocks, 200 * blocks, 5) {
        const int perRow = 64;
        for (int b = 0; b < blocks; ++b) {
            const int x = 100 + 200 * (b % perRow);
            const int y = 100 + 200 * (b / perRow);
            AddNewBlock(0, x, y, 60, 40);
            AddNewPort(b, 0, x - 30, y + 5);
            AddNewPort(b, 0, x + 10, y - 20);
            AddNewPort(b, 0, x + 30, y - 5);
            AddNewPort(b, 0, x - 10, y + 20);
        }
    }
};

void QuickRoute(benchmark::State& state) {
    const int blocks = static_cast<int>(state.range(0));
    Host d(blocks);
    const int ports = d.NumPorts();
    int first = 0;
    int second = 4 * (blocks / 2) + 1;
    int numPts = 0;
    int x[12], y[12];
    for (auto _ : state) {
        d.GetQuickRoute(first, second, numPts, x, y);
        benchmark::DoNotOptimize(numPts);
        benchmark::DoNotOptimize(x);
        first = (first + 7) % ports;
        second = (second + 13) % ports;
        if (first / 4 == second / 4) second = (second + 4) % ports;
    }
}
BENCHMARK(QuickRoute)->Arg(16)->Arg(1024)->Arg(16384);

}  // namespace
