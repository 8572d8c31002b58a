#include "advisor/BestPlay.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "advisor/Advice.h"
#include "advisor/ComputerPlay.h"
#include "advisor/Hint.h"
#include "advisor/Threads.h"
#include "game/Game.h"

namespace quibbix::advisor {
namespace {

// The seed of game `game`'s draws of `stream`: the dice's and a computer player's are apart, so
// that the dice of a game do not hang on how its choices were drawn.
uint64_t seedOf(uint64_t seed, int game, uint64_t stream) {
    std::seed_seq sequence{seed, seed >> 32, static_cast<uint64_t>(game), stream};
    std::array<uint32_t, 2> halves{};
    sequence.generate(halves.begin(), halves.end());
    return (static_cast<uint64_t>(halves[0]) << 32) | halves[1];
}

// Nobody watches these games: the player reads the game's state.
struct Unseen : BoardView {
    void showDie(int, int, TwipsPoint, bool) override {}
    void showBox(Box, std::optional<int64_t>) override {}
    void showPointsOnOffer(Box, std::optional<int>) override {}
    void showBonus(std::optional<int64_t>) override {}
    void showTotal(std::optional<int64_t>) override {}
    void showBanner(bool) override {}
    void showRollsLeft(int, bool) override {}
    void showPlayers(const PlayersShown&) override {}
    void showRollPointer(RollPointer) override {}
    void repaintNow() override {}
};

// Dice for one game, drawn from the run's seed and the game's number.
class GameDice : public RandomSource {
  public:
    GameDice(uint64_t seed, int game) {
        std::seed_seq sequence{seed, seed >> 32, static_cast<uint64_t>(game)};
        engine_.seed(sequence);
    }
    double nextUniform() override { return std::generate_canonical<double, 53>(engine_); }

  private:
    std::mt19937_64 engine_;
};

// The player only asks for a zero it chose.
struct ZeroConfirmed : QuestionBox {
    Answer ask(std::string_view, std::string_view) override { return Answer::Yes; }
};

struct Silence : CuePlayer {
    void play(Cue) override {}
};

// Games played for the figures are no player's: none goes to the record.
struct NotRecorded : GameRecorder {
    void recordFinished(const std::vector<FinishedGame>&) override {}
};

// A table for the dice to lie on: where they lie weighs in no choice, so any size with room for
// five dice does.
constexpr TableSize AnyTable{{11835, 8970}, {1050, 1005}, {2985, 85}};

GameResult playOne(Advisor& advisor, ComputerLevel level, uint64_t seed, int number,
                   TurnObserver* watcher = nullptr) {
    Unseen board;
    GameDice dice(seed, number);
    ZeroConfirmed questions;
    Silence sounds;
    NotRecorded records;
    Game game(board, AnyTable, Services{dice, questions, sounds, records});
    if (watcher != nullptr) {
        game.observe(*watcher);
    }
    game.start();
    ComputerPlayer player(advisor, level, seedOf(seed, number, 1));
    GameResult result;
    while (!game.state().card.full()) {
        const ComputerMove move = player.nextMove(game.state());
        make(game, move, Hand::Person);  // the game alone is a person's, played as one would
        // A roll that ends the turn is a five of a kind: it scored itself.
        if (move.kind == ComputerMove::Kind::Roll && game.state().rollsTaken == 0) {
            ++result.fivesOfAKind;
        }
    }
    const CardState card = game.state().card;
    result.score = card.total.value_or(0);
    result.bonus = card.bonus.has_value();
    return result;
}

}  // namespace

std::vector<GameResult> playAtLevel(const Solution& solution, ComputerLevel level, int games,
                                    uint64_t seed, int threads) {
    std::vector<GameResult> results(static_cast<size_t>(std::max(games, 0)));
    std::atomic<int> next{0};
    onThreads(threads, [&] {
        Advisor advisor(solution);
        for (int game = next++; game < games; game = next++) {
            results[static_cast<size_t>(game)] = playOne(advisor, level, seed, game);
        }
    });
    return results;
}

std::vector<GameResult> playBest(const Solution& solution, int games, uint64_t seed, int threads) {
    return playAtLevel(solution, ComputerLevel::Perfect, games, seed, threads);
}

GameResult playBestGame(const Solution& solution, uint64_t seed, int number,
                        TurnObserver& watcher) {
    Advisor advisor(solution);
    return playOne(advisor, ComputerLevel::Perfect, seed, number, &watcher);
}

PlaySummary summarise(const std::vector<GameResult>& results) {
    PlaySummary summary;
    summary.games = static_cast<int>(results.size());
    if (results.empty()) {
        return summary;
    }
    const double count = static_cast<double>(results.size());
    std::vector<int64_t> scores;
    double sum = 0;
    for (const GameResult& game : results) {
        scores.push_back(game.score);
        sum += static_cast<double>(game.score);
        summary.bonusShare += game.bonus ? 1 : 0;
        summary.fiveOfAKindShare += game.fivesOfAKind > 0 ? 1 : 0;
        summary.fivesOfAKindMean += game.fivesOfAKind;
    }
    summary.mean = sum / count;
    double squares = 0;
    for (int64_t score : scores) {
        squares += (static_cast<double>(score) - summary.mean) *
                   (static_cast<double>(score) - summary.mean);
    }
    summary.standardDeviation = results.size() > 1 ? std::sqrt(squares / (count - 1)) : 0.0;
    summary.standardError = summary.standardDeviation / std::sqrt(count);
    summary.bonusShare /= count;
    summary.fiveOfAKindShare /= count;
    summary.fivesOfAKindMean /= count;
    std::sort(scores.begin(), scores.end());
    for (int percent : {0, 1, 5, 10, 25, 50, 75, 90, 95, 99, 100}) {
        // The nearest-rank percentile: the smallest score at or above `percent` of the games.
        const auto rank = static_cast<size_t>(std::ceil(percent / 100.0 * count));
        summary.percentiles.emplace_back(percent, scores[rank == 0 ? 0 : rank - 1]);
    }
    return summary;
}

}  // namespace quibbix::advisor
