#include "advisor/Turn.h"

#include <algorithm>
#include <limits>

#include "game/Scoring.h"

namespace quibbix::advisor {
namespace {

// Each roll's points in each box by the game's own scoring, and how many dice show each face.
struct RollFacts {
    PerBox<std::array<double, DiceSpace::RollCount>> points{};
    std::array<std::array<uint8_t, DiceSpace::RollCount>, FaceCount> showing{};

    RollFacts() {
        const DiceSpace& dice = DiceSpace::get();
        for (int roll = 0; roll < DiceSpace::RollCount; ++roll) {
            for (Box box : AllBoxes) {
                points[box][static_cast<size_t>(roll)] = scoreFor(box, dice.faces(roll));
            }
            const FaceCounts& counts = dice.counts(dice.holdOfRoll(roll));
            for (int face = 0; face < FaceCount; ++face) {
                showing[static_cast<size_t>(face)][static_cast<size_t>(roll)] =
                    static_cast<uint8_t>(counts[static_cast<size_t>(face)]);
            }
        }
    }
};

const RollFacts& rollFacts() {
    static const RollFacts facts;
    return facts;
}

// For each hold, the holds with one die fewer, one per face; the slot past the holds stands for a
// face the hold does not show.
using FewerDice = std::array<std::array<int16_t, FaceCount>, DiceSpace::HoldCount>;
const FewerDice& fewerDice() {
    static const FewerDice fewer = [] {
        FewerDice found{};
        const DiceSpace& dice = DiceSpace::get();
        for (int hold = 0; hold < DiceSpace::HoldCount; ++hold) {
            for (int face = 1; face <= FaceCount; ++face) {
                const int less = dice.withoutDie(hold, face);
                found[static_cast<size_t>(hold)][static_cast<size_t>(face - 1)] =
                    static_cast<int16_t>(less == DiceSpace::NoHold ? DiceSpace::HoldCount : less);
            }
        }
        return found;
    }();
    return fewer;
}

// The six rolls that end a turn by themselves.
const std::array<int, FaceCount>& fivesOfAKind() {
    static const std::array<int, FaceCount> rolls = [] {
        std::array<int, FaceCount> found{};
        size_t count = 0;
        const DiceSpace& dice = DiceSpace::get();
        for (int roll = 0; roll < DiceSpace::RollCount; ++roll) {
            if (dice.isFiveOfAKind(roll)) {
                found.at(count++) = roll;
            }
        }
        return found;
    }();
    return rolls;
}

}  // namespace

double Turn::scoring(Box box, int roll) const {
    const int points = static_cast<int>(rollFacts().points[box][static_cast<size_t>(roll)]);
    const TurnStart next = start_.afterScoring(box, points);
    const int bonus = isUpper(box) ? start_.bonusFor(points) : 0;
    return points + bonus + later_[static_cast<size_t>(indexOf(next))];
}

void Turn::findBestBoxes() {
    const RollFacts& facts = rollFacts();
    bestBox_.fill(-std::numeric_limits<double>::infinity());
    for (Box box : AllBoxes) {
        if (start_.isFilled(box)) {
            continue;
        }
        if (isUpper(box)) {
            // The points, the bonus and the turns after depend only on how many dice show the face.
            const int pips = pipsCountedBy(box);
            std::array<double, DieCount + 1> byCount{};
            for (int count = 0; count <= DieCount; ++count) {
                const int points = count * pips;
                byCount[static_cast<size_t>(count)] =
                    points + start_.bonusFor(points) +
                    later_[static_cast<size_t>(indexOf(start_.afterScoring(box, points)))];
            }
            const auto& showing = facts.showing[static_cast<size_t>(pips - 1)];
            for (size_t roll = 0; roll < bestBox_.size(); ++roll) {
                bestBox_[roll] = std::max(bestBox_[roll], byCount[showing[roll]]);
            }
            continue;
        }
        // Elsewhere the turn after is the same whatever the points.
        const double after = later_[static_cast<size_t>(indexOf(start_.afterScoring(box, 0)))];
        const auto& points = facts.points[box];
        for (size_t roll = 0; roll < bestBox_.size(); ++roll) {
            bestBox_[roll] = std::max(bestBox_[roll], points[roll] + after);
        }
    }
}

template <bool WithSlope>
double Turn::work(const TurnStart& start, double self) {
    const DiceSpace& dice = DiceSpace::get();
    start_ = start;
    const bool comesBack = start.five == FiveOfAKindBox::Awarded;
    award_ = start.awardPoints() +
             (comesBack ? self : later_[static_cast<size_t>(indexOf(start.afterAward()))]);
    const double awardSlope = comesBack ? 1.0 : 0.0;
    findBestBoxes();
    const FewerDice& fewerOf = fewerDice();
    const std::array<int, FaceCount>& fives = fivesOfAKind();
    bestWithin_[DiceSpace::HoldCount] = -std::numeric_limits<double>::infinity();

    afterRoll_[0] = bestBox_;
    if constexpr (WithSlope) {
        afterRollSlope_[0].fill(0.0);
    }
    for (int roll : fives) {
        afterRoll_[0][static_cast<size_t>(roll)] = award_;
        if constexpr (WithSlope) {
            afterRollSlope_[0][static_cast<size_t>(roll)] = awardSlope;
        }
    }
    constexpr int Small = DiceSpace::SmallHoldCount;
    for (int layer = 0; layer < 2; ++layer) {
        const auto& rolled = afterRoll_[static_cast<size_t>(layer)];
        const auto& rolledSlope = afterRollSlope_[static_cast<size_t>(layer)];
        auto& holding = holding_[static_cast<size_t>(layer)];
        // Holding all five rolls nothing; a smaller hold is worth the average over one more die's
        // face, down to the empty hold: each hold's value is found once.
        std::copy(rolled.begin(), rolled.end(), holding.begin() + Small);
        if constexpr (WithSlope) {
            std::copy(rolledSlope.begin(), rolledSlope.end(), holdingSlope_.begin() + Small);
        }
        for (int hold = Small - 1; hold >= 0; --hold) {
            double sum = 0;
            double slope = 0;
            for (int face = 1; face <= FaceCount; ++face) {
                const auto more = static_cast<size_t>(dice.withDie(hold, face));
                sum += holding[more];
                if constexpr (WithSlope) {
                    slope += holdingSlope_[more];
                }
            }
            holding[static_cast<size_t>(hold)] = sum * (1.0 / FaceCount);
            if constexpr (WithSlope) {
                holdingSlope_[static_cast<size_t>(hold)] = slope * (1.0 / FaceCount);
            }
        }
        // The best hold within each hold, up from the empty one. A face the hold lacks points at
        // the slot past the holds, which no hold beats.
        for (int hold = 0; hold < DiceSpace::HoldCount; ++hold) {
            const auto h = static_cast<size_t>(hold);
            const auto& fewer = fewerOf[h];
            double best = holding[h];
            size_t from = h;
            for (int16_t less : fewer) {
                const auto l = static_cast<size_t>(less);
                if (bestWithin_[l] > best) {
                    best = bestWithin_[l];
                    from = l;
                }
            }
            bestWithin_[h] = best;
            if constexpr (WithSlope) {
                bestWithinSlope_[h] = from == h ? holdingSlope_[h] : bestWithinSlope_[from];
            }
        }
        // After the next roll: the roll's best box or its best hold, or the award it forces.
        auto& next = afterRoll_[static_cast<size_t>(layer + 1)];
        auto& nextSlope = afterRollSlope_[static_cast<size_t>(layer + 1)];
        for (int roll = 0; roll < DiceSpace::RollCount; ++roll) {
            const auto r = static_cast<size_t>(roll);
            const auto all = static_cast<size_t>(Small + roll);
            const bool holdBetter = bestWithin_[all] > bestBox_[r];
            next[r] = holdBetter ? bestWithin_[all] : bestBox_[r];
            if constexpr (WithSlope) {
                nextSlope[r] = holdBetter ? bestWithinSlope_[all] : 0.0;
            }
        }
        for (int roll : fives) {
            next[static_cast<size_t>(roll)] = award_;
            if constexpr (WithSlope) {
                nextSlope[static_cast<size_t>(roll)] = awardSlope;
            }
        }
    }
    double value = 0;
    double slope = 0;
    for (int roll = 0; roll < DiceSpace::RollCount; ++roll) {
        value += dice.chanceOf(roll) * afterRoll_[2][static_cast<size_t>(roll)];
        if constexpr (WithSlope) {
            slope += dice.chanceOf(roll) * afterRollSlope_[2][static_cast<size_t>(roll)];
        }
    }
    beforeFirstRoll_ = value;
    return slope;
}

void Turn::evaluate(const TurnStart& start, double self) {
    work<false>(start, self);
}

double Turn::evaluateWithSlope(const TurnStart& start, double self) {
    return work<true>(start, self);
}

}  // namespace quibbix::advisor
