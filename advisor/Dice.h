#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "table/DiceTable.h"

namespace quibbix::advisor {

// How many dice show each face: counts[0] ones, ... counts[5] sixes.
using FaceCounts = std::array<int, FaceCount>;

// Every hand of up to five dice, ignoring their order: the 462 holds a player can keep (the 252
// rolls of five dice among them), numbered once, smaller hands first, with the moves between them
// that a turn makes. Built once; shared read-only by every thread.
class DiceSpace {
  public:
    static constexpr int HoldCount = 462;
    static constexpr int RollCount = 252;
    static constexpr int NoHold = -1;
    // The holds of fewer than five dice come first; the five-dice holds after them are the rolls,
    // in the rolls' order.
    static constexpr int SmallHoldCount = HoldCount - RollCount;

    static const DiceSpace& get();

    int holdCount() const { return HoldCount; }
    const FaceCounts& counts(int hold) const { return counts_[static_cast<size_t>(hold)]; }
    int size(int hold) const { return sizes_[static_cast<size_t>(hold)]; }
    int holdOf(const FaceCounts& counts) const;

    // Rolls are numbered 0..251; each is also a hold of five dice.
    int holdOfRoll(int roll) const { return rollHolds_[static_cast<size_t>(roll)]; }
    int rollOfHold(int hold) const { return holdRolls_[static_cast<size_t>(hold)]; }
    int rollOf(const std::array<int, DieCount>& faces) const;
    // The roll's faces, lowest first, as the game's scoring takes them.
    const std::array<int, DieCount>& faces(int roll) const {
        return faces_[static_cast<size_t>(roll)];
    }
    // The chance that five fresh dice show this roll.
    double chanceOf(int roll) const { return chances_[static_cast<size_t>(roll)]; }
    bool isFiveOfAKind(int roll) const { return fiveOfAKind_[static_cast<size_t>(roll)]; }

    // The hold with one more die showing `face` (1..6); for holds of fewer than five dice.
    int withDie(int hold, int face) const {
        return withDie_[static_cast<size_t>(hold)][static_cast<size_t>(face - 1)];
    }
    // The hold with one die showing `face` (1..6) fewer; NoHold when the hold shows no such die.
    int withoutDie(int hold, int face) const {
        return withoutDie_[static_cast<size_t>(hold)][static_cast<size_t>(face - 1)];
    }

  private:
    DiceSpace();

    std::vector<FaceCounts> counts_;
    std::vector<int> sizes_;
    std::vector<int> rollHolds_;
    std::vector<int> holdRolls_;
    std::vector<std::array<int, DieCount>> faces_;
    std::vector<double> chances_;
    std::vector<bool> fiveOfAKind_;
    std::vector<std::array<int, FaceCount>> withDie_;
    std::vector<std::array<int, FaceCount>> withoutDie_;
    std::vector<int16_t> byKey_;
};

}  // namespace quibbix::advisor
