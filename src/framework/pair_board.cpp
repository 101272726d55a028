/*
 * Runs a board on which an unmatched tile at frame 2 is the current choice. Tapping its partner
 * settles the pair, and tapping another open tile moves the choice there. matched_ holds one flag
 * per pair, which spares settled tiles from the reset and decides when the board is complete. With
 * a watcher named, a press triggers that test; without one, allMatched() is there for the room to
 * ask.
 */
#include "framework/pair_board.h"

#include <algorithm>

#include "framework/stage.h"

namespace kh::game {

PairBoard::PairBoard(StageUnit& stage, PairBoardRow row, std::function<void(int)> onMatch,
                     std::function<void()> reveal)
    : Mechanism(stage),
      row_(std::move(row)),
      onMatch_(std::move(onMatch)),
      reveal_(std::move(reveal)),
      matched_(row_.pairs, false) {}

std::string PairBoard::tile(int row, int pair) const {
    return (row == 1 ? row_.row1Prefix : row_.row2Prefix) + std::to_string(pair);
}

void PairBoard::reset() {
    matched_.assign(row_.pairs, false);
    solved_ = false;
}

void PairBoard::attach() {
    for (int k = 1; k <= row_.pairs; ++k) {
        stage_.attach(tile(1, k), EventType::Press, row_.handler1Prefix + std::to_string(k),
                      [this, k](Event&) { tap(1, k); });
        stage_.attach(tile(2, k), EventType::Press, row_.handler2Prefix + std::to_string(k),
                      [this, k](Event&) { tap(2, k); });
    }
    if (!row_.watcher.empty()) stage_.watchPresses(row_.watcher, [this](Event&) { check(); });
}

bool PairBoard::allMatched() const {
    return std::all_of(matched_.begin(), matched_.end(), [](bool m) { return m; });
}

// The partner's frame decides what a tap does. Tapping row 1 tile 2 while its partner is at frame
// 1 makes it the choice, at frame 2; tapping row 2 tile 2 then finds its partner at 2 and both go
// to the matched frame. A partner at any other frame means the tap does nothing.
void PairBoard::tap(int row, int k) {
    auto t = stage_.clip(tile(row, k));
    auto p = stage_.clip(tile(row == 1 ? 2 : 1, k));
    if (!t || !p) return;
    // Row 2 tiles of the later pairs look only at the partner's frame.
    bool open = (row == 2 && k >= row_.row2FlaglessFrom) || !matched_[k - 1];
    if (open && p->currentFrame() == 2) {
        stage_.playEffect(row_.matchSound);
        if (onMatch_) onMatch_(k);
        matched_[k - 1] = true;
        int frame = row_.matchedFrame;
        if (row == 2 && k == row_.pairs && row_.lastPairRow2MatchedFrame)
            frame = row_.lastPairRow2MatchedFrame;
        t->showFrame(frame);
        p->showFrame(frame);
    } else if (open && p->currentFrame() == 1) {
        // The reset must come first: it sends every unmatched tile to frame 1, this one included.
        resetTiles();
        t->showFrame(2);
    }
}

void PairBoard::resetTiles() {
    stage_.playEffect(sfx::puzzleVahetus);
    for (int k = 1; k <= row_.pairs; ++k) {
        if (matched_[k - 1]) continue;
        for (int r : {1, 2})
            if (auto c = stage_.clip(tile(r, k))) c->showFrame(1);
    }
}

void PairBoard::check() {
    // With lockWhenSolved off the watcher stays attached, and solved_ alone keeps later presses
    // from solving again.
    if (solved_ || !allMatched()) return;
    if (row_.lockWhenSolved) {
        for (int k = 1; k <= row_.pairs; ++k)
            for (int r : {1, 2})
                if (auto c = stage_.obj(tile(r, k))) lock(*c, Lock::PointerAndChildren);
        stage_.unwatch(EventType::Press, row_.watcher);
    }
    stage_.playEffect(sfx::poss);
    solved_ = true;
    if (reveal_) {
        reveal_();
    } else if (auto item = stage_.obj(stage_.n("it", 1))) {
        item->setVisible(true);
    }
}

std::optional<FieldValue> PairBoard::field(std::string_view name) const {
    if (!row_.solvedFlag.empty() && name == row_.solvedFlag) return FieldValue(solved_);
    if (name.size() > row_.flagPrefix.size() &&
        name.substr(0, row_.flagPrefix.size()) == row_.flagPrefix) {
        std::string_view rest = name.substr(row_.flagPrefix.size());
        // Compares whole text, so with the prefix "kombi" the name kombi3 reads matched_[2], while
        // kombi03 or a number above pairs finds nothing.
        for (int k = 1; k <= row_.pairs; ++k)
            if (rest == std::to_string(k)) return FieldValue(bool(matched_[k - 1]));
    }
    return std::nullopt;
}

}  // namespace kh::game
