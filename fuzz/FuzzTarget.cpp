// libFuzzer entry point: runs the input through the operation interpreter and
// aborts, so that the fuzzer keeps the input, when an invariant broke.
#include <cstdio>
#include <cstdlib>

#include "FuzzOperations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string failure = RunOperations(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "invariant broken %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
