/*
 * Lists every choice open after a roll, each valued by best play, and sorts them best first. The
 * moment is checked first, and any state no game reaches throws. The shared `turn_` is then
 * re-evaluated from the solution only when the turn start differs from the one it last worked, so
 * repeated calls within one turn reuse it. Each open box gives one scoring choice. With rolls
 * left, each distinct set of kept faces gives one hold, found by walking every subset of the five
 * dice.
 */
#include "advisor/Advice.h"

#include <algorithm>
#include <stdexcept>

namespace quibbix::advisor {

std::vector<Choice> Advisor::choicesAfterRoll(const TurnStart& start,
                                              const std::array<int, DieCount>& faces,
                                              int rollsLeft) {
    const DiceSpace& dice = DiceSpace::get();
    const int roll = dice.rollOf(faces);
    if (roll == DiceSpace::NoHold) {
        throw std::invalid_argument("every die shows 1 to 6 pips");
    }
    if (dice.isFiveOfAKind(roll)) {
        throw std::invalid_argument("five of a kind scores itself and ends the turn");
    }
    if (rollsLeft < 0 || rollsLeft > 2) {
        throw std::invalid_argument("after a roll 0, 1 or 2 rolls are left");
    }
    if (!start.isReachable()) {
        throw std::invalid_argument("the filled upper boxes cannot make that upper sum");
    }
    if (start.cardFull()) {
        throw std::invalid_argument("the card is full");
    }
    // `turn_` holds values for a single turn start; reading it for another card would value every
    // choice wrongly, so it is rebuilt first and `worked_` is updated only after.
    if (worked_ != start) {
        turn_.evaluate(start, solution_.expected(start));
        worked_ = start;
    }

    std::vector<Choice> choices;
    for (Box box : AllBoxes) {
        if (!start.isFilled(box)) {
            // A scoring choice keeps no dice, so its `held` stays all false.
            choices.push_back({box, {}, turn_.scoring(box, roll)});
        }
    }
    if (rollsLeft > 0) {
        std::vector<bool> offered(DiceSpace::HoldCount, false);
        // There are 32 subsets of five dice, and many keep the same faces. With a three on dice 0
        // and 1, masks 1 and 2 both keep one three, and only mask 1 is offered.
        for (unsigned mask = 0; mask < 1U << DieCount; ++mask) {
            FaceCounts counts{};
            std::array<bool, DieCount> held{};
            for (int die = 0; die < DieCount; ++die) {
                held[static_cast<size_t>(die)] = (mask >> die & 1U) != 0;
                if (held[static_cast<size_t>(die)]) {
                    ++counts[static_cast<size_t>(faces[static_cast<size_t>(die)] - 1)];
                }
            }
            const int hold = dice.holdOf(counts);
            if (offered[static_cast<size_t>(hold)]) {
                continue;
            }
            // The first mask to keep these faces keeps the lowest-placed dice of each face.
            offered[static_cast<size_t>(hold)] = true;
            choices.push_back({std::nullopt, held, turn_.holding(hold, rollsLeft)});
        }
    }
    // The stable sort keeps ties in the order they were pushed: boxes in AllBoxes order, ahead of
    // holds, and holds in mask order.
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.expected > b.expected; });
    return choices;
}

}  // namespace quibbix::advisor
