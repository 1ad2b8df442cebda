// libFuzzer entry point: runs the input through the operation interpreter and
// aborts, so that the fuzzer keeps the input, when an invariant broke.  With
// PFD_FUZZ_TRACE set in the environment, each operation is named on stderr
// (for replaying one input: pfd_fuzz <file>).
#include <cstdio>
#include <cstdlib>

#include "FuzzOperations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool trace = std::getenv("PFD_FUZZ_TRACE") != nullptr;
    std::string failure = RunOperations(data, size, trace);
    if (!failure.empty()) {
        std::fprintf(stderr, "invariant broken %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
