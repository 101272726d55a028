#pragma once
// The driver's line protocol over streams: one command a line in, one JSON reply a line out.
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include "driver/driver.h"

namespace kh::driver {

// Reads lines from `in` until its end or `quit`, runs each through the driver and writes each
// reply as one line to `out` (flushed, so a program at the other end sees it at once). Returns
// the exit status: 0 if every command succeeded, 1 otherwise.
int runProtocol(Driver& driver, std::istream& in, std::ostream& out);

// Reads one line (without its newline) of at most `maxBytes`; the rest of a longer line is
// skipped and `tooLong` set. Returns false at the end of the input with nothing read.
bool readLine(std::istream& in, std::string& line, bool& tooLong, size_t maxBytes);

inline constexpr size_t kMaxLineBytes = 64 * 1024;

}  // namespace kh::driver
