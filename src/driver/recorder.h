#pragma once
// Replays: the InputRecorder writes every input the runtime receives as driver commands, with
// the ticks between them (runs of ticks collapsed into one `tick N`). `keyhole --headless
// --script FILE` plays such a file back and reaches the same screens, frames and sounds, given
// the same saved store and architecture to start from.
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/runtime.h"

namespace kh::driver {

class InputRecorder {
  public:
    // Writes to `out`, which must outlive the recorder.
    explicit InputRecorder(std::ostream& out);
    // Writes to a new file at `path`; null (with `error` set, if given) if it cannot be made.
    static std::unique_ptr<InputRecorder> toFile(const std::string& path,
                                                 std::string* error = nullptr);
    // Writes the ticks still pending.
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Starts recording what `rt` receives (as its input observer), after a header comment that
    // names the architecture and the tick count at the start. The recorder and the runtime may
    // go in either order.
    void attach(Runtime& rt);
    // Takes one input (attach() routes the runtime's here).
    void record(const InputRecord& r);
    // Writes the pending ticks and flushes the output.
    void flush();
    // True once a write did not reach the output (a full disk): a message went to stderr and
    // nothing more is recorded.
    bool failed() const;

    // The command line for one input ("" for a tick, which is counted instead).
    static std::string commandFor(const InputRecord& r);

  private:
    struct State;
    std::unique_ptr<std::ostream> owned_;
    std::shared_ptr<State> state_;
};

// What the desktop calls when `--record FILE` is given, after the game has booted and before the
// first tick: records into FILE until the returned recorder is destroyed. Null (with the reason
// in `error`) if the file cannot be written.
std::unique_ptr<InputRecorder> startRecording(Runtime& rt, const std::string& path,
                                              std::string* error = nullptr);

}  // namespace kh::driver
