/*
 * Runs commands from a stream until quit or end of input, writing replies as JSON lines. An
 * overlong line is read to its newline but never executed, so the next read starts on a fresh
 * command.
 */
#include "driver/protocol.h"

namespace kh::driver {

bool readLine(std::istream& in, std::string& line, bool& tooLong, size_t maxBytes) {
    line.clear();
    tooLong = false;
    // Reading the buffer directly bypasses the stream's own state, so eofbit is set by hand below.
    std::streambuf* buf = in.rdbuf();
    if (!buf) return false;
    bool any = false;
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts.
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (line.size() < maxBytes)
            line += static_cast<char>(c);
        else
            tooLong = true;
    }
}

int runProtocol(Driver& driver, std::istream& in, std::ostream& out) {
    bool allOk = true;
    std::string line;
    bool tooLong = false;
    while (!driver.quitRequested() && readLine(in, line, tooLong, kMaxLineBytes)) {
        std::optional<Reply> reply;
        if (tooLong) {
            reply = Reply::failure("the line is longer than " + std::to_string(kMaxLineBytes) +
                                   " bytes; nothing was done");
        } else {
            reply = driver.execute(line);
        }
        // A line without a reply writes nothing and leaves the exit status alone.
        if (!reply) continue;
        if (!reply->ok) allOk = false;
        out << reply->json() << '\n';
        out.flush();
    }
    return allOk ? 0 : 1;
}

}  // namespace kh::driver
