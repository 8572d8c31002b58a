/*
 * Builds, once, the table of every hand of up to five dice. Face-count vectors are enumerated
 * through base-6 keys, grouped by hand size so that smaller hands get lower numbers. For every
 * hand, the table records the hand reached by adding or removing one die of each face. For
 * five-dice hands it also records the roll number, the sorted faces, the chance and whether all
 * five dice match. `byKey_` maps a key back to its hand number for `holdOf`.
 */
#include "advisor/Dice.h"

#include <algorithm>
#include <stdexcept>

namespace quibbix::advisor {
namespace {

// Each count is 0..5, so six base-6 digits name a hand.
constexpr int KeyCount = 6 * 6 * 6 * 6 * 6 * 6;

// Face six is the most significant digit. Counts {2,0,0,0,0,1} give 1·7776 + 2 = 7778, and the
// constructor's `% 6` decoding reads the same digits back in reverse.
int keyOf(const FaceCounts& counts) {
    int key = 0;
    for (int face = FaceCount - 1; face >= 0; --face) {
        key = key * 6 + counts[static_cast<size_t>(face)];
    }
    return key;
}

// Called only with counts of 0..5, so the recursion stays shallow.
int factorial(int n) {
    return n <= 1 ? 1 : n * factorial(n - 1);
}

}  // namespace

const DiceSpace& DiceSpace::get() {
    static const DiceSpace space;
    return space;
}

// Every key starts as NoHold, so keys whose counts add up to more than five dice never name a
// hand.
DiceSpace::DiceSpace() : byKey_(KeyCount, NoHold) {
    // Every count vector with at most five dice, smallest hands first.
    for (int size = 0; size <= DieCount; ++size) {
        FaceCounts counts{};
        for (int key = 0; key < KeyCount; ++key) {
            int rest = key;
            int total = 0;
            for (int face = 0; face < FaceCount; ++face) {
                counts[static_cast<size_t>(face)] = rest % 6;
                total += rest % 6;
                rest /= 6;
            }
            if (total != size) {
                continue;
            }
            byKey_[static_cast<size_t>(key)] = static_cast<int16_t>(counts_.size());
            counts_.push_back(counts);
            sizes_.push_back(size);
        }
    }
    // The size check at the split confirms that the first five-dice hand sits exactly at
    // SmallHoldCount.
    if (counts_.size() != HoldCount || sizes_[SmallHoldCount] != DieCount ||
        sizes_[SmallHoldCount - 1] != DieCount - 1) {
        throw std::logic_error("the hands of five dice did not come to 462");
    }
    holdRolls_.assign(HoldCount, -1);
    withDie_.assign(HoldCount, {});
    withoutDie_.assign(HoldCount, {});
    for (int hold = 0; hold < HoldCount; ++hold) {
        const FaceCounts& held = counts_[static_cast<size_t>(hold)];
        for (int face = 1; face <= FaceCount; ++face) {
            FaceCounts more = held;
            ++more[static_cast<size_t>(face - 1)];
            withDie_[static_cast<size_t>(hold)][static_cast<size_t>(face - 1)] =
                sizes_[static_cast<size_t>(hold)] < DieCount ? holdOf(more) : NoHold;
            FaceCounts fewer = held;
            // Removing a face the hand lacks makes a count of -1, which `holdOf` turns into
            // NoHold.
            --fewer[static_cast<size_t>(face - 1)];
            withoutDie_[static_cast<size_t>(hold)][static_cast<size_t>(face - 1)] = holdOf(fewer);
        }
        if (sizes_[static_cast<size_t>(hold)] != DieCount) {
            continue;
        }
        // Rolls are numbered in the order the five-dice hands appear, so roll r is hold
        // SmallHoldCount + r.
        holdRolls_[static_cast<size_t>(hold)] = static_cast<int>(rollHolds_.size());
        rollHolds_.push_back(hold);
        std::array<int, DieCount> faces{};
        int die = 0;
        // The orderings of the five dice are 5! divided by each count's factorial. For {3,3,3,5,5}
        // that is 120/(6·2) = 10, giving a chance of 10/7776, since five dice fall 6^5 ways.
        int ways = factorial(DieCount);
        for (int face = 1; face <= FaceCount; ++face) {
            const int count = held[static_cast<size_t>(face - 1)];
            ways /= factorial(count);
            for (int k = 0; k < count; ++k) {
                faces[static_cast<size_t>(die++)] = face;
            }
        }
        faces_.push_back(faces);
        chances_.push_back(ways / 7776.0);
        // Exactly one face must hold all five dice.
        fiveOfAKind_.push_back(std::count(held.begin(), held.end(), DieCount) == 1);
    }
}

// A count outside 0..5 would spill into the next base-6 digit and alias another hand (six ones
// would read as one two), so it is refused before keying.
int DiceSpace::holdOf(const FaceCounts& counts) const {
    for (int count : counts) {
        if (count < 0 || count > DieCount) {
            return NoHold;
        }
    }
    return byKey_[static_cast<size_t>(keyOf(counts))];
}

// Five faces in 1..6 always form a five-dice hand, so only a face outside that range yields
// NoHold.
int DiceSpace::rollOf(const std::array<int, DieCount>& faces) const {
    FaceCounts counts{};
    for (int pips : faces) {
        if (pips < 1 || pips > FaceCount) {
            return NoHold;
        }
        ++counts[static_cast<size_t>(pips - 1)];
    }
    return rollOfHold(holdOf(counts));
}

}  // namespace quibbix::advisor
