#include "records/Chart.h"

#include <algorithm>

#include "records/Schema.h"
#include "records/Sqlite.h"

namespace quibbix::records {

namespace {

using sqlite::Statement;

// Adds a run of games (first and last game, their sum, lowest and highest) to the chart's points,
// `runs` runs in all, as the `points` points of the chart: run i goes to point i * points / runs.
class ChartMaker {
  public:
    ChartMaker(std::vector<ChartPoint>& chart, int64_t runs, int64_t points)
        : chart_(chart), runs_(runs), points_(points) {}

    void add(int64_t first, int64_t last, int64_t sum, int64_t lowest, int64_t highest) {
        if (games_ == 0) {
            point_ = {first, last, 0, lowest, highest};
        }
        point_.lastGame = last;
        point_.lowest = std::min(point_.lowest, lowest);
        point_.highest = std::max(point_.highest, highest);
        sum_ += sum;
        games_ += last - first + 1;
        ++run_;
        if (run_ == runs_ || run_ * points_ / runs_ != (run_ - 1) * points_ / runs_) {
            point_.average = static_cast<double>(sum_) / static_cast<double>(games_);
            chart_.push_back(point_);
            sum_ = 0;
            games_ = 0;
        }
    }

  private:
    std::vector<ChartPoint>& chart_;
    int64_t runs_;
    int64_t points_;
    int64_t run_ = 0;
    ChartPoint point_;
    int64_t sum_ = 0;
    int64_t games_ = 0;
};

}  // namespace

int readChart(sqlite3* db, int64_t person, int64_t games, int64_t points,
              std::vector<ChartPoint>& chart) {
    if (games == 0 || points <= 0) {
        return SQLITE_OK;
    }
    int result;
    if (games <= points * ChartBlockGames) {
        ChartMaker maker(chart, games, std::min(games, points));
        Statement totals(db,
                         "SELECT person_game, total FROM game WHERE person = ? "
                         "ORDER BY person_game");
        totals.bind(person);
        while ((result = totals.step()) == SQLITE_ROW) {
            const int64_t total = totals.integer(1);
            maker.add(totals.integer(0), totals.integer(0), total, total, total);
        }
    } else {
        // Too many games to read one by one within a frame: the blocks, at least `points` of
        // them, make the points.
        const int64_t blocks = (games + ChartBlockGames - 1) / ChartBlockGames;
        ChartMaker maker(chart, blocks, points);
        Statement totals(db,
                         "SELECT block, games, total_sum, lowest, highest FROM chart_block "
                         "WHERE person = ? ORDER BY block");
        totals.bind(person);
        while ((result = totals.step()) == SQLITE_ROW) {
            const int64_t first = totals.integer(0) * ChartBlockGames + 1;
            maker.add(first, first + totals.integer(1) - 1, totals.integer(2), totals.integer(3),
                      totals.integer(4));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

}  // namespace quibbix::records
