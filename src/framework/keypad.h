#pragma once
// The keypad lock: tapping the safe pops up a keypad over it, with a display of at most four
// digits, a delete key and two close keys. A tick watcher compares the entry with the
// combination; on a match the keypad closes, the safe opens, its content shows and the door
// clip moves on to the row's frame.
#include <functional>
#include <string>
#include <vector>

#include "framework/mechanism.h"

namespace kh::game {

struct KeypadRow {
    std::string keypad;  // the keypad clip of the screen (hidden at set-up)
    // Its children: digit keys digitPrefix + 0..9 with handlers handlerPrefix + 0..9, the delete
    // key and its handler, the two close keys and their shared handler, the display.
    std::string digitPrefix, handlerPrefix;
    std::string clearKey, clearHandler;
    std::vector<std::string> closeKeys;
    std::string closeHandler;
    std::string display;
    std::string entryField;  // the entry's name, for the driver
    std::string safe, safeHandler;
    std::string watcher;
    std::string combination;
    int doorFrame = 2;  // what the door clip shows on success
};

class Keypad final : public Mechanism {
  public:
    static constexpr size_t kMaxDigits = 4;

    // `further`: the row's further condition of the watcher (none: always true). `reveal`: what
    // the open safe shows (none: the scene item itCHn_1).
    Keypad(StageUnit& stage, KeypadRow row, std::function<bool()> further = {},
           std::function<void()> reveal = {});

    void reset() override;
    void attach() override;
    std::optional<FieldValue> field(std::string_view name) const override;

    const std::string& entry() const { return entry_; }
    bool open() const { return open_; }

  private:
    ObjPtr key(const std::string& name) const;
    void showEntry();
    void digit(int d);
    void erase();
    void close();
    void safe();
    void watch();
    // A key shows its pressed face while the finger is on it.
    void pressLook(const ObjPtr& key);

    KeypadRow row_;
    std::function<bool()> further_;
    std::function<void()> reveal_;
    std::string entry_;
    bool open_ = false;
};

}  // namespace kh::game
