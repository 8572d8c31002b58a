/*
 * Numbers every turn start densely, steps a start on after a box is entered, and checks that a
 * start's upper sum can be made by its filled upper boxes. That check reads a mask table built at
 * compile time, one 64-bit mask of reachable sums per set of filled upper boxes. indexOf and
 * turnStartAt are inverses, with upper varying fastest, then box 12, then filled.
 */
#include "advisor/TurnStart.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quibbix::advisor {
namespace {

constexpr std::array<uint64_t, 64> ReachableUpperSums = [] {
    std::array<uint64_t, 64> reach{};
    reach[0] = 1;  // nothing filled: the sum is 0
    for (unsigned filled = 1; filled < 64; ++filled) {
        const int lowest = std::countr_zero(filled);
        const int pips = lowest + 1;
        // Clearing the lowest bit gives a smaller set, already worked out, and the removed box
        // adds 0 to 5 dice of its face. For Ones and Threes (0b101), each sum of Threes alone
        // gains 0 to 5.
        const uint64_t before = reach[filled & (filled - 1)];
        for (int sum = 0; sum <= UpperBonusAt; ++sum) {
            if ((before >> sum & 1U) == 0) {
                continue;
            }
            for (int dice = 0; dice <= 5; ++dice) {
                reach[filled] |= uint64_t{1} << std::min(UpperBonusAt, sum + dice * pips);
            }
        }
    }
    return reach;
}();

}  // namespace

int TurnStart::openBoxes() const {
    // Box 12 counts as open only while Open: a zero or an award both fill it.
    return 12 - std::popcount(filled) + (five == FiveOfAKindBox::Open ? 1 : 0);
}

TurnStart TurnStart::afterScoring(Box box, int points) const {
    TurnStart next = *this;
    if (box == Box::FiveOfAKind) {
        next.five = FiveOfAKindBox::Zero;
        return next;
    }
    // Only boxes 0..11 set a bit, and upper sums stop rising at UpperBonusAt.
    next.filled = static_cast<uint16_t>(filled | 1U << rowOf(box));
    if (isUpper(box)) {
        next.upper = std::min(UpperBonusAt, upper + points);
    }
    return next;
}

bool TurnStart::isReachable() const {
    return filled <= AllButFive && upper >= 0 && upper <= UpperBonusAt &&
           (reachableUpperSums(filled & 63U) >> upper & 1U) != 0;
}

int indexOf(const TurnStart& start) {
    return (static_cast<int>(start.filled) * 3 + static_cast<int>(start.five)) *
               (UpperBonusAt + 1) +
           start.upper;
}

TurnStart turnStartAt(int index) {
    TurnStart start;
    start.upper = index % (UpperBonusAt + 1);
    index /= UpperBonusAt + 1;
    start.five = static_cast<FiveOfAKindBox>(index % 3);
    start.filled = static_cast<uint16_t>(index / 3);
    return start;
}

uint64_t reachableUpperSums(unsigned upperFilled) {
    return ReachableUpperSums[upperFilled & 63U];
}

TurnStart turnStartOf(const PerBox<std::optional<int64_t>>& boxes) {
    TurnStart start;
    int upper = 0;
    for (Box box : AllBoxes) {
        if (box == Box::FiveOfAKind || !boxes[box]) {
            continue;
        }
        start.filled = static_cast<uint16_t>(start.filled | 1U << rowOf(box));
        if (isUpper(box)) {
            upper += static_cast<int>(*boxes[box]);
        }
    }
    start.upper = std::min(upper, UpperBonusAt);
    const std::optional<int64_t>& five = boxes[Box::FiveOfAKind];
    // A zero in box 12 is taken as an entered zero, and any other number as an award.
    start.five = !five        ? FiveOfAKindBox::Open
                 : *five == 0 ? FiveOfAKindBox::Zero
                              : FiveOfAKindBox::Awarded;
    return start;
}

}  // namespace quibbix::advisor
