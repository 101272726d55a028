#pragma once
// Small draw lists written op by op, one a case, each for a target of kListW x kListH pixels:
// what the game's art draws seldom or never (dashes, caps and joins, two-circle gradients,
// patterns that repeat or pad under a turn, nested clips, text in a gradient, tinted pictures,
// erase and overlay groups, masks, singular transforms, unbalanced lists), replayed by both
// backends and compared (canvas.test.mjs).
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace kh::probe {

inline constexpr int kListW = 240, kListH = 160;

struct ListCase {
    std::string name;
    DrawList list;
};

// Built once; the lists keep their pictures alive.
const std::vector<ListCase>& listCases();

// The font measures the game lays text out with (font_metrics.h), for a table of texts, sizes
// and weights, as JSON: [[advance, ascent, descent], ...] in the table's order.
std::string fontMeasuresJson();

}  // namespace kh::probe
