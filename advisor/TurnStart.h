#pragma once

#include <cstdint>
#include <optional>

#include "game/Box.h"
#include "game/Rules.h"

namespace quibbix::advisor {

// Where box 12, the five-of-a-kind box, stands: it decides what the next five of a kind is worth
// and where it leaves the card.
enum class FiveOfAKindBox : uint8_t {
    Open,     // no award yet and no zero entered: the next five of a kind fills it with 50
    Zero,     // the player entered a zero: the next five of a kind adds 50 on top
    Awarded,  // an award has been given: every further one adds 100
};

// The upper boxes earn their bonus at 63; past that their sum no longer matters.
inline constexpr int UpperBonusAt = Rules.upperBonusThreshold + 1;
inline constexpr int UpperBonusPoints = Rules.upperBonus;
inline constexpr int FirstAward = Rules.firstFiveOfAKindAward;
inline constexpr int LaterAward = Rules.laterFiveOfAKindAward;

// All a turn's best play depends on: which boxes hold a number, the upper sum (held at 63) and
// box 12. Points already on the card do not change what is best.
struct TurnStart {
    uint16_t filled = 0;  // bit b: box b, Ones to Chance, holds a number
    int upper = 0;        // 0..63
    FiveOfAKindBox five = FiveOfAKindBox::Open;

    bool isFilled(Box box) const {
        return box == Box::FiveOfAKind ? five != FiveOfAKindBox::Open
                                       : (filled >> rowOf(box) & 1U) != 0;
    }
    bool cardFull() const { return filled == AllButFive && five != FiveOfAKindBox::Open; }
    int openBoxes() const;

    // The turn after this one when it enters `points` in an open box (a zero in box 12).
    TurnStart afterScoring(Box box, int points) const;
    // What the next five of a kind adds, and the turn after it.
    int awardPoints() const { return five == FiveOfAKindBox::Awarded ? LaterAward : FirstAward; }
    TurnStart afterAward() const { return {filled, upper, FiveOfAKindBox::Awarded}; }
    // The bonus the upper boxes earn with `points` more in one of them.
    int bonusFor(int points) const {
        return upper < UpperBonusAt && upper + points >= UpperBonusAt ? UpperBonusPoints : 0;
    }

    // Whether some game can reach it: the upper sum must be one the filled upper boxes can make.
    bool isReachable() const;

    static constexpr uint16_t AllButFive = (1U << 12) - 1;

    friend bool operator==(const TurnStart&, const TurnStart&) = default;
};

// The turn a card with these boxes starts: box 12 holds more than zero only by an award.
TurnStart turnStartOf(const PerBox<std::optional<int64_t>>& boxes);

// Every TurnStart numbered once, reachable or not.
inline constexpr int TurnStartCount = (1 << 12) * 3 * (UpperBonusAt + 1);
int indexOf(const TurnStart& start);
TurnStart turnStartAt(int index);

// The upper sums (bit s for sum s, held at 63) that the upper boxes in `upperFilled` (bit 0 Ones
// .. bit 5 Sixes) can make.
uint64_t reachableUpperSums(unsigned upperFilled);

}  // namespace quibbix::advisor
