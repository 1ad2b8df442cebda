// Reads a flowsheet file and checks every entry before anything is laid out.
#ifndef PFDLAYOUT_TOOL_FLOWSHEET_READER_H
#define PFDLAYOUT_TOOL_FLOWSHEET_READER_H

#include <stdexcept>
#include <string>

#include "Flowsheet.h"

// What is wrong with the input: the entry it concerns (empty for the file as a
// whole) and the problem, both meant for the user.
class InputError : public std::runtime_error {
public:
    InputError(std::string entry, const std::string& problem)
        : std::runtime_error(problem), entry_(std::move(entry)) {}
    const std::string& Entry() const { return entry_; }

private:
    std::string entry_;
};

// The whole of a file, or of standard input for "-".  Throws InputError when
// it cannot be read.
std::string ReadText(const std::string& path);

// Throws InputError for malformed JSON, a missing, unknown or mistyped field,
// a value out of range, a duplicate id, a stream naming a block or port that
// does not exist, or a port used twice.
Flowsheet ParseFlowsheet(const std::string& text);

#endif
