// The operation interpreter shared by the fuzz target and the regression
// replay test: reads bytes as a sequence of calls on drawings and checks the
// drawing invariants after every call.
#ifndef PFD_FUZZ_OPERATIONS_H
#define PFD_FUZZ_OPERATIONS_H

#include <cstddef>
#include <cstdint>
#include <string>

// Runs the operations the bytes describe.  Returns an empty string when every
// invariant held after every operation, else a description of the first
// operation after which one did not.  With trace set, each operation's name is
// printed to stderr before it runs.
std::string RunOperations(const uint8_t* data, size_t size, bool trace = false);

#endif
