/*
 * Keeps a card's boxes, upper bonus and total current as scores and five-of-a-kind awards come in.
 * Every sum is clamped at the 64-bit limits, so the award box saturates instead of wrapping. Both
 * enter and takeFiveOfAKindAward end by recomputing the total from scratch through updateTotal.
 */
#include "game/Scorecard.h"

#include <limits>

namespace quibbix {
namespace {

constexpr int64_t UpperBonusThreshold = Rules.upperBonusThreshold;
constexpr int FirstAward = Rules.firstFiveOfAKindAward;
constexpr int LaterAward = Rules.laterFiveOfAKindAward;

// a + b, held at the ends of the 64-bit range instead of wrapping.
int64_t addClamped(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        // Overflow needs a and b of one sign, so b's sign tells which end was passed.
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

}  // namespace

void Scorecard::enter(Box box, int64_t points) {
    card_.boxes[box] = points;
    int64_t upper = 0;
    for (Box upperBox : AllBoxes) {
        if (isUpper(upperBox)) {
            upper = addClamped(upper, card_.boxes[upperBox].value_or(0));
        }
    }
    // enter only ever sets the bonus; clear() alone takes it away. Upper 63 > 62 earns 35.
    if (upper > UpperBonusThreshold) {
        card_.bonus = UpperBonus;
    }
    updateTotal();
}

void Scorecard::updateTotal() {
    // Open boxes count as 0 in the total.
    int64_t sum = card_.bonus.value_or(0);
    for (const auto& box : card_.boxes) {
        sum = addClamped(sum, box.value_or(0));
    }
    card_.total = sum;
}

void Scorecard::takeFiveOfAKindAward() {
    auto& box = card_.boxes[Box::FiveOfAKind];
    // Only an award puts more than 0 in the box.
    const bool awardedBefore = box.value_or(0) > 0;
    // Box 0 (or open) becomes 50, then 150; fiveOfAKindAwards gives 1 + (150 - 50) / 100 = 2.
    box = addClamped(box.value_or(0), awardedBefore ? LaterAward : FirstAward);
    updateTotal();
}

void Scorecard::clear() {
    card_ = {};
}

}  // namespace quibbix
