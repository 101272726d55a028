/*
 * Checks taps on a set of clips against a fixed order. Each tap gives feedback, is added to taps_
 * and is checked at once by runCheck(), which waits, refuses and clears, or solves the lock.
 */
#include "framework/tap_sequence.h"

#include <algorithm>

#include "framework/stage.h"

namespace kh::game {

TapSequence::TapSequence(StageUnit& stage, TapSequenceRow row, std::function<void()> reveal)
    : Mechanism(stage), row_(std::move(row)), reveal_(std::move(reveal)) {}

void TapSequence::reset() {
    taps_.clear();
    solved_ = false;
}

void TapSequence::attach() {
    for (const std::string& name : row_.clips)
        stage_.attach(name, EventType::Press, row_.handler, [this, name](Event&) { tap(name); });
}

std::string TapSequence::entry() const {
    std::string out;
    for (const std::string& t : taps_) out += t;
    return out;
}

void TapSequence::tap(const std::string& name) {
    auto c = stage_.clip(name);
    // A tap whose clip is not found is not counted.
    if (!c) return;
    if (row_.feedback == TapSequenceRow::Feedback::ShowFrame2)
        c->showFrame(2);
    else
        c->play();
    stage_.playEffect(row_.tapSound);
    taps_.push_back(name);
    runCheck();
}

void TapSequence::runCheck() {
    // The size test comes first because std::equal would otherwise read past the target's end. For
    // target a, b, c the entry a, b waits; a, c is refused and cleared, and the wrong tap does not
    // start a new entry.
    bool beginning = taps_.size() <= row_.target.size() &&
                     std::equal(taps_.begin(), taps_.end(), row_.target.begin());
    if (!beginning) {
        stage_.playEffect(sfx::negative);
        taps_.clear();
        if (row_.wrongResetsFrames)
            for (const std::string& name : row_.clips)
                if (auto c = stage_.clip(name)) c->showFrame(1);
    } else if (taps_.size() == row_.target.size()) {
        for (const std::string& name : row_.clips)
            if (auto c = stage_.obj(name)) lock(*c, row_.lock);
        solved_ = true;
        if (reveal_)
            reveal_();
        else if (auto item = stage_.obj(stage_.n("it", 1)))
            item->setVisible(true);
        stage_.playEffect(sfx::poss);
    }
}

std::optional<FieldValue> TapSequence::field(std::string_view name) const {
    if (name == row_.entryField) return FieldValue(entry());
    return std::nullopt;
}

}  // namespace kh::game
