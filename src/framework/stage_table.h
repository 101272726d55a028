#pragma once
// The table of all sixty stages: where each stands in the screen sequence, its puzzle number
// (the CHn suffix its objects and handlers carry), its exit animation, the frame at which the
// exit switches to the next screen, the next label, and whether leaving shows an interstitial.
#include <array>
#include <string>
#include <string_view>

namespace kh::game {

enum class ExitAdvert {
    None,
    BeforeCleanup,  // stages 12, 24 and 36: shown by the door's exit, before the cleanup
    OnWallExit,     // stage 48: shown by the wall that is its exit
};

struct StageRow {
    int stage;        // N, as the player sees it
    int screen;       // index in the screen sequence (4 to 63)
    int puzzle;       // n, the suffix CHn
    int switchFrame;  // the exit animation's frame at which the next label is entered
    ExitAdvert advert;

    std::string label() const { return "lefkalv" + std::to_string(stage); }
    std::string nextLabel() const {
        return stage == 60 ? std::string("l6pp") : "lefkalv" + std::to_string(stage + 1);
    }
    // Stage 1's class is spelt differently from the others'.
    std::string exitAnimation() const {
        return stage == 1 ? std::string("animatsioonCH1") : "animatisoonCH" + std::to_string(stage);
    }
    // A name of this stage's own: "uks" -> "uksCH2".
    std::string name(std::string_view root) const {
        return std::string(root) + "CH" + std::to_string(puzzle);
    }
    // An inventory name: ("pesa", 1) -> "pesaCH2_1".
    std::string name(std::string_view root, int k) const {
        return name(root) + "_" + std::to_string(k);
    }
};

inline constexpr int kStageCount = 60;
inline constexpr int kFirstStageScreen = 4, kLastStageScreen = 63;
inline constexpr int kScreenCount = 64;

const std::array<StageRow, kStageCount>& stageTable();
// By the stage number the player sees (1 to 60); null outside.
const StageRow* stageByNumber(int stage);
const StageRow* stageByPuzzle(int puzzle);
const StageRow* stageByScreen(int screen);
const StageRow* stageByLabel(std::string_view label);

}  // namespace kh::game
