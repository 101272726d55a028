#pragma once
// The pair-matching board: tiles in two rows, tile k of row 1 the partner of tile k of row 2.
// A tap chooses a tile (after the reset that drops every unmatched choice); a tap on the chosen
// tile's partner matches the pair. The board is solved when every pair is matched: by the door
// (stage 5), or by a screen-wide press watcher that runs after the tile's own handler.
#include <functional>
#include <string>
#include <vector>

#include "assets/sounds/sound_names.h"
#include "framework/mechanism.h"

namespace kh::game {

struct PairBoardRow {
    int pairs = 4;
    // Tiles are row1Prefix + k and row2Prefix + k ("valik1_" -> valik1_1 .. valik1_4); their
    // handlers handler1Prefix + k and handler2Prefix + k.
    std::string row1Prefix, row2Prefix;
    std::string handler1Prefix, handler2Prefix;
    std::string reset;       // the reset operation's name
    std::string flagPrefix;  // pair flags flagPrefix + k ("kombi" -> kombi1 .. kombi4)
    int matchedFrame = 3;
    // The matched frame when the last pair is matched from its row 2 tile (0: matchedFrame).
    int lastPairRow2MatchedFrame = 0;
    SoundName matchSound = sfx::kromps;
    // Row 2 tiles of this pair and higher test only their partner's frame, not the pair's flag.
    int row2FlaglessFrom = 4;
    // The screen-wide press watcher that solves the board ("" for a board the door checks),
    // and the solved flag that makes the solving run once ("" for none).
    std::string watcher;
    std::string solvedFlag;
    // Solving locks every tile and detaches the watcher (else both stay as they are).
    bool lockWhenSolved = true;
};

class PairBoard final : public Mechanism {
  public:
    // `onMatch(k)`: what a match of pair k shows besides the tiles (stage 5's lasers).
    // `reveal`: what solving shows besides the sound (none: the scene item itCHn_1).
    PairBoard(StageUnit& stage, PairBoardRow row, std::function<void(int pair)> onMatch = {},
              std::function<void()> reveal = {});

    void reset() override;
    void attach() override;
    std::optional<FieldValue> field(std::string_view name) const override;

    bool matched(int pair) const { return matched_.at(pair - 1); }
    bool allMatched() const;
    bool solved() const { return solved_; }
    std::string tile(int row, int pair) const;

  private:
    void tap(int row, int pair);
    void resetTiles();
    void check();

    PairBoardRow row_;
    std::function<void(int)> onMatch_;
    std::function<void()> reveal_;
    std::vector<bool> matched_;
    bool solved_ = false;
};

}  // namespace kh::game
