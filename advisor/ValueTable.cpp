#include "advisor/ValueTable.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <thread>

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

class Solver {
  public:
    explicit Solver(std::vector<double>& values) : values_(values) {}

    // Every turn of a card, from the upper sums it can have.
    void solveCard(Turn& turn, const Card& card) {
        if (card.fiveFilled) {
            // Box 12 entered as zero leads to it awarded: that one first.
            solveSums(turn, card.filled, FiveOfAKindBox::Awarded);
            solveSums(turn, card.filled, FiveOfAKindBox::Zero);
        } else {
            solveSums(turn, card.filled, FiveOfAKindBox::Open);
        }
    }

  private:
    void solveSums(Turn& turn, uint16_t filled, FiveOfAKindBox five) {
        const uint64_t sums = reachableUpperSums(filled & 63U);
        double settled = std::nan("");
        double previous = 0;  // a first guess for a turn that comes back to itself
        for (int upper = 0; upper <= UpperBonusAt; ++upper) {
            if ((sums >> upper & 1U) == 0) {
                continue;
            }
            const TurnStart start{filled, upper, five};
            double& value = values_[static_cast<size_t>(indexOf(start))];
            const bool shared = bonusSettled(filled, upper);
            if (shared && !std::isnan(settled)) {
                value = settled;
                continue;
            }
            value = five == FiveOfAKindBox::Awarded ? solveComingBack(turn, start, previous)
                                                    : solveOnce(turn, start);
            previous = value;
            if (shared) {
                settled = value;
            }
        }
    }

    static double solveOnce(Turn& turn, const TurnStart& start) {
        turn.evaluate(start, 0);
        return turn.beforeFirstRoll();
    }

    // A five of a kind brings the turn back to its own start with 100 more points, so its value
    // is a fixed point V = T(V). T is a maximum of straight lines in V with slopes below 1 (the
    // chance of the award under each way of playing), convex; Newton's method on it stops, exactly,
    // once the best play no longer changes.
    // Each step lands at or below the fixed point (T lies above its tangents), so a step is
    // checked by evaluating T there alone, without the slope.
    static double solveComingBack(Turn& turn, const TurnStart& start, double guess) {
        for (int step = 0; step < 100; ++step) {
            const double slope = turn.evaluateWithSlope(start, guess);
            const double next = (turn.beforeFirstRoll() - slope * guess) / (1.0 - slope);
            turn.evaluate(start, next);
            if (turn.beforeFirstRoll() - next <= 1e-12 * std::max(1.0, std::abs(next))) {
                return next;
            }
            guess = turn.beforeFirstRoll();
        }
        throw std::logic_error("the value of a turn that comes back to itself did not settle");
    }

    std::vector<double>& values_;
};

}  // namespace

ValueTable ValueTable::solve(int threads) {
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    }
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
        auto work = [&] {
            Turn turn(values);
            for (size_t card = next++; card < cards.size(); card = next++) {
                solver.solveCard(turn, cards[card]);
            }
        };
        std::vector<std::thread> helpers;
        for (int thread = 1; thread < threads; ++thread) {
            helpers.emplace_back(work);
        }
        work();
        for (auto& helper : helpers) {
            helper.join();
        }
    }
    return ValueTable(std::move(values));
}

}  // namespace quibbix::advisor
