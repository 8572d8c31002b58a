#include <sqlite3.h>

#include "records/OpenStore.h"
#include "records/Schema.h"

namespace quibbix {

using records::boxColumnList;
using records::ChartBlockGames;
using records::failureOf;
using sqlite::Statement;

RecordsResult<int64_t> RecordStore::record(const FinishedGame& game) {
    return withOpenStore<int64_t>([&](std::optional<int64_t>& id) -> std::optional<RecordsFailure> {
        int result = sqlite::execute(db_, "BEGIN IMMEDIATE");
        int64_t games = 0;
        if (result == SQLITE_OK) {
            result = sqlite::queryInteger(db_, "SELECT games FROM totals", games);
        }
        // Numbered 1, 2, ... in order of play: the chart counts games by their ids.
        if (result == SQLITE_OK) {
            Statement insert(db_,
                             "INSERT INTO game (id, ended_at, total, bonus" + boxColumnList() +
                                 ", five_of_a_kind_awards, undo_used, hint_shown) VALUES "
                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            insert.bind(games + 1).bind(game.endedAt).bind(game.total).bind(game.bonus);
            for (int64_t points : game.boxes) {
                insert.bind(points);
            }
            insert.bind(game.fiveOfAKindAwards).bind(game.undoUsed).bind(game.hintShown);
            result = insert.step();
            result = result == SQLITE_DONE ? SQLITE_OK : result;
        }
        if (result == SQLITE_OK) {
            Statement update(db_,
                             "UPDATE totals SET games = games + 1, total_sum = total_sum + ?, "
                             "bonus_games = bonus_games + ?, "
                             "five_of_a_kind_games = five_of_a_kind_games + ?");
            result =
                update.bind(game.total).bind(game.bonus).bind(game.fiveOfAKindAwards > 0).step();
            result = result == SQLITE_DONE ? SQLITE_OK : result;
        }
        if (result == SQLITE_OK) {
            Statement block(db_,
                            "INSERT INTO chart_block VALUES (?, 1, ?, ?, ?) "
                            "ON CONFLICT (block) DO UPDATE SET games = games + 1, "
                            "total_sum = total_sum + excluded.total_sum, "
                            "lowest = min(lowest, excluded.lowest), "
                            "highest = max(highest, excluded.highest)");
            result = block.bind(games / ChartBlockGames)
                         .bind(game.total)
                         .bind(game.total)
                         .bind(game.total)
                         .step();
            result = result == SQLITE_DONE ? SQLITE_OK : result;
        }
        if (result == SQLITE_OK) {
            result = sqlite::execute(db_, "COMMIT");
        }
        if (result != SQLITE_OK) {
            return failureOf(db_, result);
        }
        id = games + 1;
        return std::nullopt;
    });
}

}  // namespace quibbix
