#include "advisor/Solution.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "advisor/Threads.h"
#include "advisor/Turn.h"

namespace quibbix::advisor {
namespace {

constexpr uint16_t AllBoxesButFive = TurnStart::AllButFive;

// The most the open upper boxes can still add.
int upperStillPossible(uint16_t filled) {
    int most = 0;
    for (int face = 1; face <= FaceCount; ++face) {
        if ((filled >> (face - 1) & 1U) == 0) {
            most += 5 * face;
        }
    }
    return most;
}

// Once the bonus is earned or out of reach the upper sum changes nothing: every such sum of a card
// shares one value.
bool bonusSettled(uint16_t filled, int upper) {
    return upper >= UpperBonusAt || upper + upperStillPossible(filled) < UpperBonusAt;
}

// The cards of one level of the solution: boxes 0..11 filled as `filled`, box 12 open or not.
struct Card {
    uint16_t filled;
    bool fiveFilled;
};

constexpr int Lanes = 4;
using Batch = TurnLanes<Lanes>;

class Solver {
  public:
    explicit Solver(std::vector<double>& values) : values_(values) {}

    // Every turn of a card, from the upper sums it can have.
    void solveCard(Batch& turn, const Card& card) {
        if (card.fiveFilled) {
            // Box 12 entered as zero leads to it awarded: that one first.
            solveSums(turn, card.filled, FiveOfAKindBox::Awarded);
            solveSums(turn, card.filled, FiveOfAKindBox::Zero);
        } else {
            solveSums(turn, card.filled, FiveOfAKindBox::Open);
        }
    }

  private:
    void solveSums(Batch& turn, uint16_t filled, FiveOfAKindBox five) {
        const uint64_t reachable = reachableUpperSums(filled & 63U);
        std::vector<int> sums;     // solved
        std::vector<int> settled;  // the same as the first settled sum solved
        for (int upper = 0; upper <= UpperBonusAt; ++upper) {
            if ((reachable >> upper & 1U) == 0) {
                continue;
            }
            const bool alike = bonusSettled(filled, upper);
            (alike && std::any_of(sums.begin(), sums.end(),
                                  [&](int sum) { return bonusSettled(filled, sum); })
                 ? settled
                 : sums)
                .push_back(upper);
        }
        if (five == FiveOfAKindBox::Awarded) {
            solveComingBack(turn, filled, sums);
        } else {
            for (size_t first = 0; first < sums.size(); first += Lanes) {
                std::array<TurnStart, Lanes> starts{};
                for (size_t lane = 0; lane < Lanes; ++lane) {
                    // A short last batch repeats its last sum.
                    starts[lane] = {filled, sums[std::min(first + lane, sums.size() - 1)], five};
                }
                turn.evaluate(starts, {});
                for (size_t lane = 0; lane < Lanes; ++lane) {
                    values_[static_cast<size_t>(indexOf(starts[lane]))] =
                        turn.beforeFirstRoll()[lane];
                }
            }
        }
        for (int upper : settled) {
            const auto same = std::find_if(sums.begin(), sums.end(),
                                           [&](int sum) { return bonusSettled(filled, sum); });
            values_[static_cast<size_t>(indexOf({filled, upper, five}))] =
                values_[static_cast<size_t>(indexOf({filled, *same, five}))];
        }
    }

    // A five of a kind brings the turn back to its own start with 100 more points, so its value
    // is a fixed point V = T(V). T is a maximum of straight lines in V with slopes from 0 to 1 (the
    // chance of the award under each way of playing), convex; Newton's method on it stops, exactly,
    // once the best play no longer changes. Each step lands at or below the fixed point (T lies
    // above its tangents), so a step is checked by evaluating T there alone, without the slope.
    // A lane whose sum has settled takes the next sum at once, starting from the value of the
    // nearest sum below it already found, whose best play differs little.
    void solveComingBack(Batch& turn, uint16_t filled, const std::vector<int>& sums) {
        std::vector<double> found(sums.size(), std::nan(""));
        // The lanes start a quarter of the sums apart, so that the sum below the next one is
        // mostly found by the time it is taken.
        std::vector<size_t> order;
        const size_t quarter = (sums.size() + Lanes - 1) / Lanes;
        for (size_t step = 0; step < quarter; ++step) {
            for (size_t lane = 0; lane < Lanes; ++lane) {
                if (lane * quarter + step < sums.size()) {
                    order.push_back(lane * quarter + step);
                }
            }
        }
        std::array<size_t, Lanes> working{};  // the index of each lane's sum
        std::array<bool, Lanes> busy{};
        std::array<TurnStart, Lanes> starts{};
        Batch::Values guess{};
        size_t waiting = 0;
        auto takeNext = [&](size_t lane) {
            if (waiting == sums.size()) {
                busy[lane] = false;  // it repeats its last sum, found already
                return;
            }
            working[lane] = order[waiting++];
            busy[lane] = true;
            starts[lane] = {filled, sums[working[lane]], FiveOfAKindBox::Awarded};
            guess[lane] = startFor(starts[lane], sums, found, working[lane]);
        };
        for (size_t lane = 0; lane < Lanes; ++lane) {
            takeNext(lane);
            if (!busy[lane]) {
                starts[lane] = starts[0];
                guess[lane] = guess[0];
            }
        }
        for (int step = 0; std::find(busy.begin(), busy.end(), true) != busy.end(); ++step) {
            if (step == 100 * static_cast<int>(sums.size())) {
                throw std::logic_error(
                    "the value of a turn that comes back to itself did not settle");
            }
            const Batch::Values slope = turn.evaluateWithSlope(starts, guess);
            Batch::Values next{};
            for (size_t lane = 0; lane < Lanes; ++lane) {
                next[lane] = (turn.beforeFirstRoll()[lane] - slope[lane] * guess[lane]) /
                             (1.0 - slope[lane]);
            }
            turn.evaluate(starts, next);
            for (size_t lane = 0; lane < Lanes; ++lane) {
                const double rise = turn.beforeFirstRoll()[lane] - next[lane];
                if (rise > 1e-12 * std::max(1.0, std::abs(next[lane]))) {
                    guess[lane] = turn.beforeFirstRoll()[lane];
                    continue;
                }
                guess[lane] = next[lane];
                if (busy[lane]) {
                    found[working[lane]] = next[lane];
                    values_[static_cast<size_t>(indexOf(starts[lane]))] = next[lane];
                    takeNext(lane);
                }
            }
        }
    }

    // Where the search for a sum's value starts: from the values of the two sums below it, drawn on
    // in a straight line, or of the nearest one found; for the first, the card with its first open
    // box filled too and the points a box brings on average.
    double startFor(const TurnStart& start, const std::vector<int>& sums,
                    const std::vector<double>& found, size_t index) const {
        if (index >= 2 && !std::isnan(found[index - 1]) && !std::isnan(found[index - 2])) {
            return found[index - 1] + (found[index - 1] - found[index - 2]) *
                                          (sums[index] - sums[index - 1]) /
                                          (sums[index - 1] - sums[index - 2]);
        }
        for (size_t before = index; before-- > 0;) {
            if (!std::isnan(found[before])) {
                return found[before];
            }
        }
        for (Box box : AllBoxes) {
            if (!start.isFilled(box)) {
                return values_[static_cast<size_t>(indexOf(start.afterScoring(box, 0)))] + 15;
            }
        }
        return 0;
    }

    std::vector<double>& values_;
};

}  // namespace

Solution Solution::solve(int threads) {
    std::vector<double> values(TurnStartCount, 0.0);
    Solver solver(values);
    // A full card is worth nothing more; each level needs only the levels with more boxes filled.
    for (int level = 12; level >= 0; --level) {
        std::vector<Card> cards;
        for (unsigned filled = 0; filled <= AllBoxesButFive; ++filled) {
            const int count = std::popcount(filled);
            if (count == level) {
                cards.push_back({static_cast<uint16_t>(filled), false});
            }
            if (count + 1 == level) {
                cards.push_back({static_cast<uint16_t>(filled), true});
            }
        }
        std::atomic<size_t> next{0};
        onThreads(threads, [&] {
            Batch turn(values);
            for (size_t card = next++; card < cards.size(); card = next++) {
                solver.solveCard(turn, cards[card]);
            }
        });
    }
    return Solution(std::move(values));
}

}  // namespace quibbix::advisor
