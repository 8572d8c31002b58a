#include "advisor/ValueTable.h"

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
}  // namespace
std::atomic<long> slopePasses{0}, firstPasses{0};
namespace {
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
        // Each lane takes a quarter of the sums in turn, so that a turn that comes back to itself
        // starts its search from the value of the sum before it, whose best play differs little.
        const size_t quarter = (sums.size() + Lanes - 1) / Lanes;
        Batch::Values guess{};
        for (size_t step = 0; step < quarter; ++step) {
            std::array<TurnStart, Lanes> starts{};
            for (size_t lane = 0; lane < Lanes; ++lane) {
                // Past the end a lane repeats the last sum.
                starts[lane] = {filled, sums[std::min(lane * quarter + step, sums.size() - 1)],
                                five};
            }
            Batch::Values found{};
            if (five == FiveOfAKindBox::Awarded) {
                found = solveComingBack(turn, starts, guess);
                guess = found;
            } else {
                turn.evaluate(starts, {});
                found = turn.beforeFirstRoll();
            }
            for (size_t lane = 0; lane < Lanes; ++lane) {
                values_[static_cast<size_t>(indexOf(starts[lane]))] = found[lane];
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
    static Batch::Values solveComingBack(Batch& turn, const std::array<TurnStart, Lanes>& starts,
                                         Batch::Values guess) {
        for (int step = 0; step < 100; ++step) {
            const Batch::Values slope = turn.evaluateWithSlope(starts, guess);
            Batch::Values next{};
            for (size_t lane = 0; lane < Lanes; ++lane) {
                next[lane] = (turn.beforeFirstRoll()[lane] - slope[lane] * guess[lane]) /
                             (1.0 - slope[lane]);
            }
            turn.evaluate(starts, next);
            bool settled = true;
            for (size_t lane = 0; lane < Lanes; ++lane) {
                const double rise = turn.beforeFirstRoll()[lane] - next[lane];
                if (rise <= 1e-12 * std::max(1.0, std::abs(next[lane]))) {
                    guess[lane] = next[lane];
                } else {
                    guess[lane] = turn.beforeFirstRoll()[lane];
                    settled = false;
                }
            }
            if (settled) {
                return guess;
            }
        }
        throw std::logic_error("the value of a turn that comes back to itself did not settle");
    }

    std::vector<double>& values_;
};

}  // namespace

ValueTable ValueTable::solve(int threads) {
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
    return ValueTable(std::move(values));
}

}  // namespace quibbix::advisor
