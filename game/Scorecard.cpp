#include "game/Scorecard.h"

#include <algorithm>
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
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

}  // namespace

bool Scorecard::hasOpenBox() const {
    return std::any_of(boxes_.begin(), boxes_.end(), [](const auto& box) { return !box; });
}

std::optional<int64_t> Scorecard::bonus() const {
    return bonus_ ? std::optional<int64_t>(UpperBonus) : std::nullopt;
}

void Scorecard::enter(Box box, int64_t points) {
    boxes_[box] = points;
    int64_t upper = 0;
    for (Box upperBox : AllBoxes) {
        if (isUpper(upperBox)) {
            upper = addClamped(upper, boxes_[upperBox].value_or(0));
        }
    }
    bonus_ = bonus_ || upper > UpperBonusThreshold;
    updateTotal();
}

void Scorecard::updateTotal() {
    int64_t sum = bonus_ ? UpperBonus : 0;
    for (const auto& box : boxes_) {
        sum = addClamped(sum, box.value_or(0));
    }
    total_ = sum;
}

void Scorecard::takeFiveOfAKindAward() {
    auto& box = boxes_[Box::FiveOfAKind];
    box = addClamped(box.value_or(0), fiveOfAKindScored_ ? LaterAward : FirstAward);
    fiveOfAKindScored_ = true;
    updateTotal();
}

int64_t Scorecard::fiveOfAKindAwards() const {
    // The box holds 0 or nothing before the first award, then the awards on top of that; no click
    // enters anything but 0 there, since five equal dice score themselves as they land.
    if (!fiveOfAKindScored_) {
        return 0;
    }
    return 1 + (boxes_[Box::FiveOfAKind].value_or(0) - FirstAward) / LaterAward;
}

void Scorecard::clear() {
    boxes_ = {};
    bonus_ = false;
    total_.reset();
    fiveOfAKindScored_ = false;
}

}  // namespace quibbix
