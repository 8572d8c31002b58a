#pragma once

// The chart of a person's games: their totals in at most a given number of points.

#include <sqlite3.h>

#include <cstdint>
#include <vector>

#include "records/RecordStore.h"

namespace quibbix::records {

// Appends to `chart` the points of the `games` games of the person whose id is `person`, at most
// `points` of them; an SQLite result, in the caller's read transaction.
int readChart(sqlite3* db, int64_t person, int64_t games, int64_t points,
              std::vector<ChartPoint>& chart);

}  // namespace quibbix::records
