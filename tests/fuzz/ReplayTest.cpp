// Replays every committed fuzz input (the seeds and each input that once
// broke the library) through the fuzz target's interpreter: every invariant
// must hold after every operation, under the sanitizers of the test build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzOperations.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsIn(const char* folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(fs::path(PFD_FUZZ_DIR) / folder)) return files;
    for (const auto& entry : fs::directory_iterator(fs::path(PFD_FUZZ_DIR) / folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

void ReplayAll(const char* folder) {
    std::vector<fs::path> files = InputsIn(folder);
    ASSERT_FALSE(files.empty()) << "no inputs in " << (fs::path(PFD_FUZZ_DIR) / folder);
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(RunOperations(bytes.data(), bytes.size()), "") << file;
    }
}

TEST(FuzzReplay, EveryRegressionInputKeepsTheInvariants) { ReplayAll("regressions"); }

TEST(FuzzReplay, EverySeedInputKeepsTheInvariants) { ReplayAll("corpus"); }

}  // namespace
