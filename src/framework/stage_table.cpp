/*
 * Holds the fixed stage rows and finds one by stage number, puzzle, screen or label. Rows stand in
 * stage order, which lets stageByNumber() index directly, while puzzle and screen follow another
 * order and are searched for. Every lookup returns a pointer into the constant table, valid for
 * the whole run, or null when nothing matches.
 */
#include "framework/stage_table.h"

namespace kh::game {

namespace {

constexpr ExitAdvert N = ExitAdvert::None;
constexpr ExitAdvert B = ExitAdvert::BeforeCleanup;
constexpr ExitAdvert W = ExitAdvert::OnWallExit;

// stage, screen, puzzle, switch frame, advert
constexpr std::array<StageRow, kStageCount> kTable{{
    {1, 4, 1, 70, N},    {2, 5, 2, 70, N},    {3, 6, 3, 70, N},    {4, 8, 5, 70, N},
    {5, 7, 4, 70, N},    {6, 9, 6, 70, N},    {7, 10, 7, 70, N},   {8, 18, 15, 70, N},
    {9, 27, 24, 70, N},  {10, 25, 22, 70, N}, {11, 28, 25, 70, N}, {12, 19, 16, 70, B},
    {13, 16, 13, 70, N}, {14, 12, 9, 70, N},  {15, 13, 10, 70, N}, {16, 26, 23, 70, N},
    {17, 32, 29, 70, N}, {18, 30, 27, 70, N}, {19, 15, 12, 70, N}, {20, 11, 8, 70, N},
    {21, 33, 30, 70, N}, {22, 22, 19, 70, N}, {23, 20, 17, 70, N}, {24, 14, 11, 70, B},
    {25, 29, 26, 70, N}, {26, 17, 14, 70, N}, {27, 31, 28, 70, N}, {28, 23, 20, 70, N},
    {29, 24, 21, 70, N}, {30, 21, 18, 70, N}, {31, 39, 36, 70, N}, {32, 43, 40, 70, N},
    {33, 34, 31, 70, N}, {34, 62, 59, 70, N}, {35, 36, 33, 70, N}, {36, 47, 44, 70, B},
    {37, 35, 32, 70, N}, {38, 61, 58, 70, N}, {39, 41, 38, 70, N}, {40, 57, 54, 70, N},
    {41, 42, 39, 70, N}, {42, 40, 37, 70, N}, {43, 45, 42, 70, N}, {44, 53, 50, 70, N},
    {45, 37, 34, 70, N}, {46, 44, 41, 70, N}, {47, 46, 43, 70, N}, {48, 52, 49, 70, W},
    {49, 54, 51, 70, N}, {50, 58, 55, 70, N}, {51, 49, 46, 70, N}, {52, 50, 47, 70, N},
    {53, 56, 53, 70, N}, {54, 59, 56, 70, N}, {55, 63, 60, 70, N}, {56, 38, 35, 70, N},
    {57, 48, 45, 70, N}, {58, 51, 48, 70, N}, {59, 55, 52, 70, N}, {60, 60, 57, 33, N},
}};

}  // namespace

const std::array<StageRow, kStageCount>& stageTable() {
    return kTable;
}

const StageRow* stageByNumber(int stage) {
    if (stage < 1 || stage > kStageCount) return nullptr;
    // Needs row N at index N - 1, so a new row must go in at its stage's place.
    return &kTable[stage - 1];
}

const StageRow* stageByPuzzle(int puzzle) {
    // Puzzle numbers are unique but not in stage order: stage 4 has puzzle 5 and stage 5 has
    // puzzle 4.
    for (auto& r : kTable)
        if (r.puzzle == puzzle) return &r;
    return nullptr;
}

const StageRow* stageByScreen(int screen) {
    for (auto& r : kTable)
        if (r.screen == screen) return &r;
    return nullptr;
}

const StageRow* stageByLabel(std::string_view label) {
    if (label.substr(0, 7) != "lefkalv") return nullptr;
    std::string_view num = label.substr(7);
    // One spelling per stage: "lefkalv7" is found, "lefkalv07" is not. The two-digit limit also
    // keeps the sum below small.
    if (num.empty() || num.size() > 2 || num[0] == '0') return nullptr;
    int n = 0;
    for (char c : num) {
        if (c < '0' || c > '9') return nullptr;
        n = n * 10 + (c - '0');
    }
    // The range check there turns "lefkalv61" into null.
    return stageByNumber(n);
}

}  // namespace kh::game
