/*
 * Answers the board's request for a hint. Before the first roll it advises a roll, worth the
 * card's total plus the solution's value of the turn start. After a roll it takes the advisor's
 * best choice: either a box, or dice to hold. A hold is remapped onto dice the player already
 * holds.
 */
#include "advisor/Hint.h"

#include <algorithm>

namespace quibbix::advisor {
namespace {

// The advisor keeps the first dice of each face; the same faces kept by the dice the player holds
// already mean fewer dice to move.
std::array<bool, DieCount> keepingHeldDice(const std::array<bool, DieCount>& advised,
                                           const Moment& moment) {
    // The advisor's mask is reduced to how many of each face to keep, so any dice showing those
    // faces will do.
    FaceCounts wanted{};
    for (int die = 0; die < DieCount; ++die) {
        if (advised[static_cast<size_t>(die)]) {
            ++wanted[static_cast<size_t>(moment.faces[static_cast<size_t>(die)] - 1)];
        }
    }
    std::array<bool, DieCount> held{};
    // The first pass spends the wanted faces on dice already held, and the second on the rest.
    // With fours on dice 0 and 2, the advisor keeping die 0 and the player holding die 2, die 2 is
    // kept and nothing moves.
    for (const bool alreadyHeld : {true, false}) {
        for (int die = 0; die < DieCount; ++die) {
            const auto at = static_cast<size_t>(die);
            int& left = wanted[static_cast<size_t>(moment.faces[at] - 1)];
            if (moment.held[at] == alreadyHeld && !held[at] && left > 0) {
                held[at] = true;
                --left;
            }
        }
    }
    return held;
}

}  // namespace

std::optional<Hint> hintAt(Advisor& advisor, const Solution& solution, const Moment& moment) {
    const TurnStart start = turnStartOf(moment.card.boxes);
    if (start.cardFull()) {
        return std::nullopt;
    }
    const auto total = static_cast<double>(moment.card.total.value_or(0));
    // With three rolls left, no dice have landed yet, so there are no faces to advise on.
    if (moment.rollsLeft >= 3) {
        return Hint{.kind = Hint::Kind::Roll, .expectedFinal = total + solution.expected(start)};
    }
    const Choice best = advisor.choicesAfterRoll(start, moment.faces, moment.rollsLeft).front();
    Hint hint{.expectedFinal = total + best.expected};
    if (best.box) {
        hint.kind = Hint::Kind::Score;
        hint.box = *best.box;
    } else {
        hint.kind = Hint::Kind::Hold;
        hint.held = keepingHeldDice(best.held, moment);
    }
    return hint;
}

}  // namespace quibbix::advisor
