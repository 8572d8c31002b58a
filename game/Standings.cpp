/*
 * Builds one standing for each card, from its total (0 while it has none), whether it has the
 * bonus and its five-of-a-kind awards, then sorts them by total, highest first, and numbers their
 * places.
 */
#include "game/Standings.h"

#include <algorithm>

namespace quibbix {

std::vector<Standing> standingsOf(const std::vector<CardState>& cards) {
    std::vector<Standing> standings;
    for (size_t player = 0; player < cards.size(); ++player) {
        const CardState& card = cards[player];
        standings.push_back({.player = static_cast<int>(player),
                             .total = card.total.value_or(0),
                             .bonus = card.bonus.has_value(),
                             .fivesOfAKind = card.fiveOfAKindAwards()});
    }
    std::ranges::stable_sort(standings, [](const Standing& one, const Standing& other) {
        return one.total > other.total;
    });
    // Totals 50, 50, 40 give places 1, 1, 3: a total equal to the one before copies its place, and
    // any other takes its position plus one.
    for (size_t at = 0; at < standings.size(); ++at) {
        standings[at].place = at > 0 && standings[at].total == standings[at - 1].total
                                  ? standings[at - 1].place
                                  : static_cast<int>(at) + 1;
    }
    return standings;
}

}  // namespace quibbix
