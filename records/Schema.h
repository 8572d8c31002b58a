#pragma once

// The tables of the record's file, as recording and reading need them.

#include <cstdint>
#include <string>

namespace quibbix::records {

// Games summed in one row of `chart_block`: the chart of many games reads these rows instead of
// every game.
constexpr int64_t ChartBlockGames = 50;

// The columns of the boxes in `game`, top to bottom, each preceded by ", ".
std::string boxColumnList();

}  // namespace quibbix::records
