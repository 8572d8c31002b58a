/*
 * Grades a finished journal against best play. Each decided roll is checked with a fresh advisor.
 * The best value is the top choice's and the chosen value is that of the choice matching what was
 * done, both added to the card's total then. A five of a kind offers no choice, so both values are
 * equal and it costs nothing. `expectedByTurn` starts at a new game's expectation. It then gains
 * one value each time a turn ends by an entry or an award.
 */
#include "advisor/Review.h"

#include <algorithm>

namespace quibbix::advisor {
namespace {

FaceCounts keptFaces(const std::array<int, DieCount>& faces,
                     const std::array<bool, DieCount>& held) {
    FaceCounts counts{};
    // Holds are compared by faces rather than die positions, because the advisor offers each set
    // of faces only once, on the lowest-placed dice.
    for (size_t die = 0; die < DieCount; ++die) {
        if (held[die]) {
            ++counts[static_cast<size_t>(faces[die] - 1)];
        }
    }
    return counts;
}

// The choice that did what the roll's decision did: the same box, or a hold of the same faces.
const Choice& chosenAmong(const std::vector<Choice>& choices, const JournalEntry& roll) {
    // A Score matches by box. A Hold matches the hold choice that keeps the same faces.
    const Decision& decision = roll.decision;
    const auto same = [&](const Choice& choice) {
        if (decision.kind == Decision::Kind::Score) {
            return choice.box == decision.box;
        }
        return !choice.box &&
               keptFaces(roll.faces, choice.held) == keptFaces(roll.faces, decision.held);
    };
    return *std::find_if(choices.begin(), choices.end(), same);
}

// The card's points and the expected points still to come once the turn of `roll` has ended.
double expectedAfterTurn(const Solution& solution, const JournalEntry& roll) {
    const TurnStart start = roll.turnStart();
    // An award scores its points, then play continues from the card after the award.
    if (roll.decision.kind == Decision::Kind::FiveOfAKind) {
        return static_cast<double>(roll.total() + start.awardPoints()) +
               solution.expected(start.afterAward());
    }
    const Box box = roll.decision.box;
    const int points = roll.decision.points;
    // An upper entry may complete the upper bonus, which `bonusFor` adds in.
    const int bonus = isUpper(box) ? start.bonusFor(points) : 0;
    return static_cast<double>(roll.total() + points + bonus) +
           solution.expected(start.afterScoring(box, points));
}

}  // namespace

GameReview reviewGame(const Solution& solution, const std::vector<JournalEntry>& entries) {
    GameReview review;
    review.bestFromStart = solution.newGame();
    review.expectedByTurn.push_back(review.bestFromStart);
    Advisor advisor(solution);
    for (const JournalEntry& roll : entries) {
        const Decision::Kind kind = roll.decision.kind;
        // A Pending roll, normally the last one left undecided, has nothing to grade.
        if (kind == Decision::Kind::Pending) {
            continue;
        }
        ReviewedDecision reviewed{roll, std::nullopt, 0, 0};
        if (kind == Decision::Kind::FiveOfAKind) {
            reviewed.chosenFinal = reviewed.bestFinal = expectedAfterTurn(solution, roll);
        } else {
            const std::vector<Choice> choices =
                advisor.choicesAfterRoll(roll.turnStart(), roll.faces, roll.rollsLeft);
            const auto total = static_cast<double>(roll.total());
            reviewed.best = choices.front();
            reviewed.bestFinal = total + choices.front().expected;
            reviewed.chosenFinal = total + chosenAmong(choices, roll).expected;
        }
        review.totalCost += reviewed.cost();
        review.decisions.push_back(reviewed);
        // A Hold leaves the turn running; only an entry or an award closes it.
        if (kind != Decision::Kind::Hold) {
            review.expectedByTurn.push_back(expectedAfterTurn(solution, roll));
        }
    }
    return review;
}

}  // namespace quibbix::advisor
