/*
 * Keeps a typed entry in step with the display of a pop-up pad and opens a safe when the entry
 * equals the combination. Key presses only edit entry_ and redraw it; a tick watcher does the
 * comparing, so no confirming key is needed. Opening the pad leaves entry_ alone, while closing it
 * or entering the room empties it.
 */
#include "framework/keypad.h"

#include "framework/stage.h"

namespace kh::game {

Keypad::Keypad(StageUnit& stage, KeypadRow row, std::function<bool()> further,
               std::function<void()> reveal)
    : Mechanism(stage),
      row_(std::move(row)),
      further_(std::move(further)),
      reveal_(std::move(reveal)) {}

// Null if the pad is not on the screen; the cast in showEntry() then fails and nothing is written.
ObjPtr Keypad::key(const std::string& name) const {
    auto pad = stage_.obj(row_.keypad);
    return pad ? pad->child(name) : nullptr;
}

void Keypad::reset() {
    entry_.clear();
    open_ = false;
    if (auto pad = stage_.obj(row_.keypad)) pad->setVisible(false);
    showEntry();
}

void Keypad::showEntry() {
    if (auto t = std::dynamic_pointer_cast<TextField>(key(row_.display))) t->setText(entry_);
}

void Keypad::pressLook(const ObjPtr& k) {
    auto up = [w = std::weak_ptr<DisplayObject>(k)](Event&) {
        // A key that is gone and one that is not a Clip both come out null here, and nothing is
        // drawn.
        if (auto c = std::dynamic_pointer_cast<Clip>(w.lock())) c->showFrame(1);
    };
    stage_.attach(k, EventType::Release, "keyUp", up);
    stage_.attach(k, EventType::PointerOut, "keyOff", up);
}

void Keypad::attach() {
    auto down = [](const ObjPtr& k) {
        if (auto c = std::dynamic_pointer_cast<Clip>(k)) c->showFrame(2);
    };
    for (int d = 0; d <= 9; ++d) {
        ObjPtr k = key(row_.digitPrefix + std::to_string(d));
        stage_.attach(k, EventType::Press, row_.handlerPrefix + std::to_string(d),
                      [this, d, k, down](Event&) {
                          down(k);
                          digit(d);
                      });
        if (k) pressLook(k);
    }
    ObjPtr clear = key(row_.clearKey);
    stage_.attach(clear, EventType::Press, row_.clearHandler, [this, clear, down](Event&) {
        down(clear);
        erase();
    });
    if (clear) pressLook(clear);
    for (const std::string& name : row_.closeKeys)
        stage_.attach(key(name), EventType::Press, row_.closeHandler, [this](Event&) { close(); });
    stage_.attach(row_.safe, EventType::Press, row_.safeHandler, [this](Event&) { safe(); });
    stage_.watchTicks(row_.watcher, [this](Event&) { watch(); });
}

void Keypad::digit(int d) {
    // After 1, 2, 3, 4 a fifth digit only sounds the refusal and the entry stays 1234, so a
    // combination longer than kMaxDigits could not be matched.
    if (entry_.size() < kMaxDigits) {
        stage_.playEffect(sfx::beep);
        entry_ += char('0' + d);
        showEntry();
    } else {
        stage_.playEffect(sfx::negative);
    }
}

void Keypad::erase() {
    stage_.playEffect(sfx::beep);
    if (!entry_.empty()) entry_.pop_back();
    showEntry();
}

void Keypad::close() {
    stage_.playEffect(sfx::puzzleVahetus);
    if (auto pad = stage_.obj(row_.keypad)) pad->setVisible(false);
    open_ = false;
    entry_.clear();
    showEntry();
}

void Keypad::safe() {
    stage_.playEffect(sfx::puzzleVahetus);
    if (auto pad = stage_.obj(row_.keypad)) pad->setVisible(true);
    open_ = true;
}

void Keypad::watch() {
    // Both sides are text, so leading zeros count: 0123 is not 123. further_ is asked only when
    // the entry fits.
    if (entry_ != row_.combination || (further_ && !further_())) return;
    if (reveal_)
        reveal_();
    else if (auto item = stage_.obj(stage_.n("it", 1)))
        item->setVisible(true);
    // Tapping the safe would otherwise bring the pad up again.
    if (auto s = stage_.obj(row_.safe)) s->setPointerEnabled(false);
    stage_.playEffect(sfx::kirstLahti);
    if (auto pad = stage_.obj(row_.keypad)) pad->setVisible(false);
    open_ = false;
    // entry_ still holds the combination, so a watcher left on would solve again at the next tick.
    stage_.unwatch(EventType::Tick, row_.watcher);
    if (auto door = stage_.clip(stage_.n("level"))) door->showFrame(row_.doorFrame);
}

std::optional<FieldValue> Keypad::field(std::string_view name) const {
    if (name == row_.entryField) return FieldValue(entry_);
    return std::nullopt;
}

}  // namespace kh::game
