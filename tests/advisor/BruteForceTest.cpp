// Best play found again straight from the rules, sharing nothing with the advisor but the game's
// scoring: the dice in their order, holds as masks of the five places, a turn worked out roll by
// roll, the upper sum uncapped, and the value of a turn that comes back to itself after a five of
// a kind found by the secant method. It must agree with the advisor's solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "advisor/Solution.h"
#include "advisor/TurnStart.h"
#include "game/Scoring.h"

namespace quibbix::advisor {
namespace {

constexpr int Hands = 7776;  // five dice in order, each 1..6
constexpr int Keys = 16807;  // five places, each free (0) or showing 1..6

std::array<int, DieCount> handAt(int hand) {
    std::array<int, DieCount> dice{};
    for (int die = 0; die < DieCount; ++die) {
        dice[static_cast<size_t>(die)] = hand % 6 + 1;
        hand /= 6;
    }
    return dice;
}

bool allSame(const std::array<int, DieCount>& dice) {
    return std::all_of(dice.begin(), dice.end(), [&](int pips) { return pips == dice[0]; });
}

// The places of a hold, worked out once: for each key its free places, the step to its first free
// place, the hand it is when nothing is free; for each hand and mask the key it keeps.
struct Places {
    std::vector<int> freeCount = std::vector<int>(Keys);
    std::vector<int> firstFreeStep = std::vector<int>(Keys);
    std::vector<int> hand = std::vector<int>(Keys);
    std::vector<std::array<int, 32>> keep = std::vector<std::array<int, 32>>(Hands);
    std::vector<std::array<int, DieCount>> dice = std::vector<std::array<int, DieCount>>(Hands);

    Places() {
        for (int key = 0; key < Keys; ++key) {
            int rest = key;
            int step = 1;
            int weight = 1;
            const auto k = static_cast<size_t>(key);
            firstFreeStep[k] = 0;
            for (int place = 0; place < DieCount; ++place) {
                const int shown = rest % 7;
                rest /= 7;
                if (shown == 0) {
                    ++freeCount[k];
                    firstFreeStep[k] = firstFreeStep[k] == 0 ? step : firstFreeStep[k];
                }
                hand[k] += (shown == 0 ? 0 : shown - 1) * weight;
                weight *= 6;
                step *= 7;
            }
        }
        for (int h = 0; h < Hands; ++h) {
            dice[static_cast<size_t>(h)] = handAt(h);
            for (unsigned mask = 0; mask < 32; ++mask) {
                int key = 0;
                int weight = 1;
                for (int place = 0; place < DieCount; ++place) {
                    key += ((mask >> place & 1U) != 0
                                ? dice[static_cast<size_t>(h)][static_cast<size_t>(place)]
                                : 0) *
                           weight;
                    weight *= 7;
                }
                keep[static_cast<size_t>(h)][mask] = key;
            }
        }
    }
};

const Places& places() {
    static const Places worked;
    return worked;
}

// A card as the rules tell it.
struct Card {
    std::array<bool, BoxCount> filled{};
    int upperSum = 0;
    bool awardGiven = false;

    bool full() const {
        return std::all_of(filled.begin(), filled.end(), [](bool f) { return f; });
    }
    auto key() const { return std::tuple(filled, std::min(upperSum, 63), awardGiven); }
};

class BruteForce {
  public:
    // The expected points still to come from the start of a turn on `card`; `later` gives them
    // for the cards after this turn (its own, or the solution's).
    template <typename Later>
    double turnValue(const Card& card, Later&& later) {
        if (card.full()) {
            return 0;
        }
        if (!card.awardGiven || !card.filled[12]) {
            Card after = card;
            after.filled[12] = true;
            after.awardGiven = true;
            return playTurn(card, later, 50 + later(after));
        }
        // A five of a kind comes back to this very card, 100 points richer: V = T(100 + V).
        double x0 = 0;
        double g0 = playTurn(card, later, 100 + x0) - x0;
        double x1 = 2000;
        double g1 = playTurn(card, later, 100 + x1) - x1;
        for (int step = 0; step < 200 && std::abs(g1) > 1e-11; ++step) {
            const double x2 = x1 - g1 * (x1 - x0) / (g1 - g0);
            x0 = x1;
            g0 = g1;
            x1 = x2;
            g1 = playTurn(card, later, 100 + x1) - x1;
        }
        EXPECT_LT(std::abs(g1), 1e-9);
        return x1;
    }

  private:
    // The turn's value when a five of a kind is worth `award` with everything after it.
    template <typename Later>
    double playTurn(const Card& card, Later&& later, double award) {
        const Places& at = places();
        // What each open box leads to, by its points (no box holds more than 50 from one roll).
        std::vector<std::array<double, 51>> afterBox(BoxCount);
        for (Box box : AllBoxes) {
            if (card.filled[rowOf(box)]) {
                continue;
            }
            for (int points = 0; points <= 50; ++points) {
                Card after = card;
                after.filled[rowOf(box)] = true;
                int bonus = 0;
                if (isUpper(box)) {
                    after.upperSum += points;
                    bonus = card.upperSum <= 62 && after.upperSum > 62 ? 35 : 0;
                }
                afterBox[rowOf(box)][static_cast<size_t>(points)] = points + bonus + later(after);
                if (!isUpper(box)) {
                    // Elsewhere the card after does not depend on the points.
                    for (int more = 1; more <= 50; ++more) {
                        afterBox[rowOf(box)][static_cast<size_t>(more)] =
                            more + afterBox[rowOf(box)][0];
                    }
                    break;
                }
            }
        }
        std::vector<double> bestBox(Hands);
        for (int hand = 0; hand < Hands; ++hand) {
            const auto& dice = at.dice[static_cast<size_t>(hand)];
            double best = -1e300;
            for (Box box : AllBoxes) {
                if (!card.filled[rowOf(box)]) {
                    const int points = box == Box::FiveOfAKind ? 0 : scoreFor(box, dice);
                    best = std::max(best, afterBox[rowOf(box)][static_cast<size_t>(points)]);
                }
            }
            bestBox[static_cast<size_t>(hand)] = best;
        }
        std::vector<double> rolled(Hands);
        for (int hand = 0; hand < Hands; ++hand) {
            rolled[static_cast<size_t>(hand)] = allSame(at.dice[static_cast<size_t>(hand)])
                                                    ? award
                                                    : bestBox[static_cast<size_t>(hand)];
        }
        for (int rollsLeft = 1; rollsLeft <= 2; ++rollsLeft) {
            // kept[key]: keep the shown places, roll the free ones; fewest free places first.
            std::vector<double> kept(Keys);
            for (int free = 0; free <= DieCount; ++free) {
                for (int key = 0; key < Keys; ++key) {
                    const auto k = static_cast<size_t>(key);
                    if (at.freeCount[k] != free) {
                        continue;
                    }
                    if (free == 0) {
                        kept[k] = rolled[static_cast<size_t>(at.hand[k])];
                        continue;
                    }
                    double sum = 0;
                    for (int pips = 1; pips <= 6; ++pips) {
                        sum += kept[static_cast<size_t>(key + pips * at.firstFreeStep[k])];
                    }
                    kept[k] = sum / 6;
                }
            }
            std::vector<double> next(Hands);
            for (int hand = 0; hand < Hands; ++hand) {
                const auto h = static_cast<size_t>(hand);
                if (allSame(at.dice[h])) {
                    next[h] = award;
                    continue;
                }
                double best = bestBox[h];
                for (int key : at.keep[h]) {
                    best = std::max(best, kept[static_cast<size_t>(key)]);
                }
                next[h] = best;
            }
            rolled = std::move(next);
        }
        double sum = 0;
        for (double value : rolled) {
            sum += value;
        }
        return sum / Hands;
    }
};

// Cards with few boxes open, each solved by the brute force alone.
class OwnValues {
  public:
    double operator()(const Card& card) {
        const auto key = card.key();
        if (const auto found = known_.find(key); found != known_.end()) {
            return found->second;
        }
        const double value = force_.turnValue(card, *this);
        known_[key] = value;
        return value;
    }

  private:
    BruteForce force_;
    std::map<decltype(Card{}.key()), double> known_;
};

// Every upper sum the filled upper boxes can make, found by trying every count of dice.
std::vector<int> upperSums(const Card& card) {
    std::vector<int> sums{0};
    for (int face = 1; face <= 6; ++face) {
        if (!card.filled[static_cast<size_t>(face - 1)]) {
            continue;
        }
        std::vector<int> more;
        for (int sum : sums) {
            for (int dice = 0; dice <= 5; ++dice) {
                more.push_back(std::min(63, sum + dice * face));
            }
        }
        std::sort(more.begin(), more.end());
        more.erase(std::unique(more.begin(), more.end()), more.end());
        sums = more;
    }
    return sums;
}

TurnStart turnStartOf(const Card& card) {
    TurnStart start;
    for (int row = 0; row < 12; ++row) {
        if (card.filled[static_cast<size_t>(row)]) {
            start.filled = static_cast<uint16_t>(start.filled | 1U << row);
        }
    }
    start.upper = std::min(card.upperSum, 63);
    start.five = card.awardGiven   ? FiveOfAKindBox::Awarded
                 : card.filled[12] ? FiveOfAKindBox::Zero
                                   : FiveOfAKindBox::Open;
    return start;
}

// Every way box 12 can stand on a card with these boxes filled.
std::vector<Card> withEveryAward(Card card) {
    if (!card.filled[12]) {
        return {card};
    }
    Card awarded = card;
    awarded.awardGiven = true;
    return {card, awarded};
}

std::vector<Card> cardsWithOpen(const std::vector<int>& open) {
    std::vector<Card> cards;
    Card base;
    base.filled.fill(true);
    for (int row : open) {
        base.filled[static_cast<size_t>(row)] = false;
    }
    for (const Card& card : withEveryAward(base)) {
        for (int sum : upperSums(card)) {
            Card withSum = card;
            withSum.upperSum = sum;
            cards.push_back(withSum);
        }
    }
    return cards;
}

const Solution& solution() {
    static const Solution solved = Solution::solve();
    return solved;
}

void expectAgrees(const Card& card, double bruteForce) {
    const TurnStart start = turnStartOf(card);
    ASSERT_NEAR(solution().expected(start), bruteForce, 1e-9)
        << "filled " << start.filled << ", upper sum " << card.upperSum << ", box 12 "
        << static_cast<int>(start.five);
}

TEST(BruteForce, AgreesOnEveryTurnWithOneOrTwoBoxesOpen) {
    OwnValues own;
    for (int first = 0; first < BoxCount; ++first) {
        for (int second = first; second < BoxCount; ++second) {
            const std::vector<int> open =
                first == second ? std::vector<int>{first} : std::vector<int>{first, second};
            for (const Card& card : cardsWithOpen(open)) {
                expectAgrees(card, own(card));
            }
        }
    }
}

// The thirteen rows in an order drawn from `pick`.
std::vector<int> shuffledRows(std::mt19937& pick) {
    std::vector<int> rows(BoxCount);
    for (int row = 0; row < BoxCount; ++row) {
        rows[static_cast<size_t>(row)] = row;
    }
    std::shuffle(rows.begin(), rows.end(), pick);
    return rows;
}

// Three boxes open, from the brute force's own values of the turns after.
TEST(BruteForce, AgreesOnASampleOfTurnsWithThreeBoxesOpen) {
    OwnValues own;
    std::mt19937 pick(34);
    for (int sample = 0; sample < 30; ++sample) {
        const std::vector<int> rows = shuffledRows(pick);
        const auto cards = cardsWithOpen({rows[0], rows[1], rows[2]});
        const Card& card = cards[pick() % cards.size()];
        expectAgrees(card, own(card));
    }
}

// More boxes open: one turn played by the brute force, the turns after it from the solution.
TEST(BruteForce, AgreesOnASampleOfTurnsWithMoreBoxesOpen) {
    BruteForce force;
    auto fromSolution = [](const Card& card) { return solution().expected(turnStartOf(card)); };
    std::mt19937 pick(3434);
    for (int sample = 0; sample < 200; ++sample) {
        const std::vector<int> rows = shuffledRows(pick);
        const int open = 4 + static_cast<int>(pick() % 10);  // 4..13
        const auto cards = cardsWithOpen(std::vector<int>(rows.begin(), rows.begin() + open));
        const Card& card = cards[pick() % cards.size()];
        expectAgrees(card, force.turnValue(card, fromSolution));
    }
}

}  // namespace
}  // namespace quibbix::advisor
