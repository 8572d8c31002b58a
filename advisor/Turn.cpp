/*
 * Computes, for several turn starts at once (one per lane, all with the same boxes filled), the
 * expected points from the start of a turn to the end of the game, given the values of later turns
 * in later_. findBestBoxes first finds each roll's best box. work then steps back through the
 * turn's rolls: each hold's value is the average over one more die, each roll takes the better of
 * its best box and its best hold, and a five of a kind is forced to the award. With the slope it
 * also carries, through the same choices, the derivative of the result with respect to `self`, the
 * value a start gets when an award brings it back to itself.
 */
#include "advisor/Turn.h"

#include <algorithm>
#include <limits>

#include "game/Scoring.h"

namespace quibbix::advisor {
namespace {

// Each roll's points in each box by the game's own scoring, and how many dice show each face.
struct RollFacts {
    // Points are stored as doubles so they add straight into the lanes' values; showing[f][r] is
    // how many dice of roll r show face f + 1.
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
    // Built once, on first use. A face the hold lacks (withoutDie gives NoHold) maps to HoldCount,
    // whose bestWithin_ row work fills with minus infinity.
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
                // at() throws if more than FaceCount rolls pass isFiveOfAKind.
                found.at(count++) = roll;
            }
        }
        return found;
    }();
    return rolls;
}

}  // namespace

template <int Lanes>
double TurnLanes<Lanes>::scoring(int lane, Box box, int roll) const {
    const TurnStart& start = starts_[static_cast<size_t>(lane)];
    // The points are whole numbers held as doubles, so the cast back loses nothing.
    const int points = static_cast<int>(rollFacts().points[box][static_cast<size_t>(roll)]);
    const TurnStart next = start.afterScoring(box, points);
    // Only an upper box can bring the bonus, and bonusFor is given the points this box adds.
    const int bonus = isUpper(box) ? start.bonusFor(points) : 0;
    return points + bonus + later_[static_cast<size_t>(indexOf(next))];
}

template <int Lanes>
void TurnLanes<Lanes>::findBestBoxes() {
    constexpr auto L = static_cast<size_t>(Lanes);
    const RollFacts& facts = rollFacts();
    // What each open box offers. An upper box's points, bonus and turns after depend only on how
    // many dice show its face; elsewhere the turn after is the same whatever the points.
    struct UpperOffer {
        const std::array<uint8_t, DiceSpace::RollCount>* showing;
        std::array<Values, DieCount + 1> byCount;
    };
    struct OtherOffer {
        const std::array<double, DiceSpace::RollCount>* points;
        Values after;
    };
    std::array<UpperOffer, 6> uppers{};
    std::array<OtherOffer, BoxCount> others{};
    size_t upperCount = 0;
    size_t otherCount = 0;
    // The open boxes are read from lane 0 alone, so every lane passed to evaluate must have the
    // same boxes filled.
    const TurnStart& card = starts_[0];  // every lane has the same boxes open
    for (Box box : AllBoxes) {
        if (card.isFilled(box)) {
            continue;
        }
        // An upper box is priced once for each count from 0 to DieCount of its face. For the
        // threes, a roll showing two threes gives 6 points plus any bonus plus the value of the
        // turn after, and every roll with two threes reuses that sum.
        if (isUpper(box)) {
            const int pips = pipsCountedBy(box);
            UpperOffer& offer = uppers[upperCount++];
            offer.showing = &facts.showing[static_cast<size_t>(pips - 1)];
            for (int count = 0; count <= DieCount; ++count) {
                const int points = count * pips;
                for (size_t lane = 0; lane < L; ++lane) {
                    const TurnStart& start = starts_[lane];
                    offer.byCount[static_cast<size_t>(count)][lane] =
                        points + start.bonusFor(points) +
                        later_[static_cast<size_t>(indexOf(start.afterScoring(box, points)))];
                }
            }
            continue;
        }
        // Elsewhere the turn after is looked up with 0 points, since it is the same whatever the
        // points; only the roll's own points vary from roll to roll.
        OtherOffer& offer = others[otherCount++];
        offer.points = &facts.points[box];
        for (size_t lane = 0; lane < L; ++lane) {
            offer.after[lane] =
                later_[static_cast<size_t>(indexOf(starts_[lane].afterScoring(box, 0)))];
        }
    }
    for (size_t roll = 0; roll < DiceSpace::RollCount; ++roll) {
        Values best;
        best.fill(-std::numeric_limits<double>::infinity());
        for (size_t i = 0; i < upperCount; ++i) {
            const Values& offered = uppers[i].byCount[(*uppers[i].showing)[roll]];
            for (size_t lane = 0; lane < L; ++lane) {
                best[lane] = std::max(best[lane], offered[lane]);
            }
        }
        for (size_t i = 0; i < otherCount; ++i) {
            const double points = (*others[i].points)[roll];
            for (size_t lane = 0; lane < L; ++lane) {
                best[lane] = std::max(best[lane], points + others[i].after[lane]);
            }
        }
        bestBox_[roll] = best;
    }
}

template <int Lanes>
template <bool WithSlope>
typename TurnLanes<Lanes>::Values TurnLanes<Lanes>::work(const std::array<TurnStart, Lanes>& starts,
                                                         const Values& self) {
    constexpr int Small = DiceSpace::SmallHoldCount;
    constexpr auto L = static_cast<size_t>(Lanes);
    const DiceSpace& dice = DiceSpace::get();
    const FewerDice& fewerOf = fewerDice();
    const std::array<int, FaceCount>& fives = fivesOfAKind();
    starts_ = starts;
    // awardSlope is 1 for a lane whose award leads back to this same start, whose value then grows
    // one for one with `self`; it is 0 where the award leads to a later turn.
    Values awardSlope{};
    for (size_t lane = 0; lane < L; ++lane) {
        const TurnStart& start = starts[lane];
        const bool comesBack = start.five == FiveOfAKindBox::Awarded;
        // A start that comes back gets the award points plus `self`, the guessed value of the
        // start itself; any other start gets the award points plus the value of the turn after the
        // award.
        award_[lane] =
            start.awardPoints() +
            (comesBack ? self[lane] : later_[static_cast<size_t>(indexOf(start.afterAward()))]);
        awardSlope[lane] = comesBack ? 1.0 : 0.0;
    }
    findBestBoxes();
    // The slot past the holds stands for a missing face; minus infinity there means it never wins
    // a comparison.
    bestWithin_[DiceSpace::HoldCount].fill(-std::numeric_limits<double>::infinity());

    // With no rolls left: the best box, or the award a five of a kind forces.
    std::copy(bestBox_.begin(), bestBox_.end(), rolled_.begin());
    if constexpr (WithSlope) {
        std::fill(rolledSlope_.begin(), rolledSlope_.end(), Values{});
    }
    // A five of a kind overrides its best box with the award, and its slope with awardSlope; box
    // values never depend on `self`, so their slope is 0.
    for (int roll : fives) {
        rolled_[static_cast<size_t>(roll)] = award_;
        if constexpr (WithSlope) {
            rolledSlope_[static_cast<size_t>(roll)] = awardSlope;
        }
    }
    // The two layers step back over the turn's two rerolls: after the first, rolled_ holds each
    // roll's value with one reroll left; after the second, its value as it stands after the first
    // roll.
    for (size_t layer = 0; layer < 2; ++layer) {
        auto& holding = holding_[layer];
        // Holding all five rolls nothing; a smaller hold is worth the average over one more die's
        // face, down to the empty hold: each hold's value is found once.
        std::copy(rolled_.begin(), rolled_.end(), holding.begin() + Small);
        if constexpr (WithSlope) {
            std::copy(rolledSlope_.begin(), rolledSlope_.end(), holdingSlope_.begin() + Small);
        }
        // Going down from Small - 1 needs withDie(hold, face) to have a higher index than `hold`,
        // so that its value is already found in this layer. A hold of four dice, for example,
        // averages the six five-dice holds it can become, each with chance 1/6.
        for (int hold = Small - 1; hold >= 0; --hold) {
            Values sum{};
            Values slope{};
            for (int face = 1; face <= FaceCount; ++face) {
                const auto more = static_cast<size_t>(dice.withDie(hold, face));
                for (size_t lane = 0; lane < L; ++lane) {
                    sum[lane] += holding[more][lane];
                }
                if constexpr (WithSlope) {
                    for (size_t lane = 0; lane < L; ++lane) {
                        slope[lane] += holdingSlope_[more][lane];
                    }
                }
            }
            for (size_t lane = 0; lane < L; ++lane) {
                holding[static_cast<size_t>(hold)][lane] = sum[lane] * (1.0 / FaceCount);
            }
            if constexpr (WithSlope) {
                for (size_t lane = 0; lane < L; ++lane) {
                    holdingSlope_[static_cast<size_t>(hold)][lane] =
                        slope[lane] * (1.0 / FaceCount);
                }
            }
        }
        // The best hold within each hold, up from the empty one. A face the hold lacks points at
        // the slot past the holds, which no hold beats.
        for (size_t h = 0; h < DiceSpace::HoldCount; ++h) {
            // bestWithin_[h] becomes the best over hold h and every hold reached by dropping dice
            // from it, reached through the holds with one die fewer. Each of those must have a
            // lower index, so that this layer has already found it.
            Values best = holding[h];
            Values bestSlope{};
            if constexpr (WithSlope) {
                bestSlope = holdingSlope_[h];
            }
            for (int16_t less : fewerOf[h]) {
                const auto l = static_cast<size_t>(less);
                for (size_t lane = 0; lane < L; ++lane) {
                    const bool better = bestWithin_[l][lane] > best[lane];
                    if constexpr (WithSlope) {
                        // The slope follows the same choice as the value, so it stays the
                        // derivative of whichever hold wins.
                        bestSlope[lane] = better ? bestWithinSlope_[l][lane] : bestSlope[lane];
                    }
                    best[lane] = better ? bestWithin_[l][lane] : best[lane];
                }
            }
            bestWithin_[h] = best;
            if constexpr (WithSlope) {
                bestWithinSlope_[h] = bestSlope;
            }
        }
        // After the next roll: the roll's best box or its best hold, or the award it forces.
        for (size_t r = 0; r < DiceSpace::RollCount; ++r) {
            const Values& hold = bestWithin_[Small + r];
            for (size_t lane = 0; lane < L; ++lane) {
                // A tie goes to the box, whose slope is 0.
                const bool holdBetter = hold[lane] > bestBox_[r][lane];
                rolled_[r][lane] = holdBetter ? hold[lane] : bestBox_[r][lane];
                if constexpr (WithSlope) {
                    rolledSlope_[r][lane] = holdBetter ? bestWithinSlope_[Small + r][lane] : 0.0;
                }
            }
        }
        // Reapplied after each layer, because the loop above overwrote the forced rolls with a box
        // or a hold.
        for (int roll : fives) {
            rolled_[static_cast<size_t>(roll)] = award_;
            if constexpr (WithSlope) {
                rolledSlope_[static_cast<size_t>(roll)] = awardSlope;
            }
        }
    }
    Values value{};
    Values slope{};
    for (size_t r = 0; r < DiceSpace::RollCount; ++r) {
        // Nothing is chosen before the first roll: the turn's value is the chance-weighted sum
        // over all rolls of their values after both layers.
        const double chance = dice.chanceOf(static_cast<int>(r));
        for (size_t lane = 0; lane < L; ++lane) {
            value[lane] += chance * rolled_[r][lane];
        }
        if constexpr (WithSlope) {
            for (size_t lane = 0; lane < L; ++lane) {
                slope[lane] += chance * rolledSlope_[r][lane];
            }
        }
    }
    beforeFirstRoll_ = value;
    // Without the slope this returns zeros, which evaluate discards.
    return slope;
}

template <int Lanes>
void TurnLanes<Lanes>::evaluate(const std::array<TurnStart, Lanes>& starts, const Values& self) {
    work<false>(starts, self);
}

template <int Lanes>
typename TurnLanes<Lanes>::Values TurnLanes<Lanes>::evaluateWithSlope(
    const std::array<TurnStart, Lanes>& starts, const Values& self) {
    return work<true>(starts, self);
}

// Only these two lane counts are compiled here.
template class TurnLanes<1>;
template class TurnLanes<4>;

}  // namespace quibbix::advisor
