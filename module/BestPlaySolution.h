#pragma once

#include <QFuture>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "advisor/Advice.h"
#include "advisor/ComputerPlay.h"
#include "advisor/Hint.h"
#include "advisor/Solution.h"

namespace quibbix {

// Best play for the board's hints and the game's review, one solution for both, from the solution
// the game ships, read the first time either asks for it (never at start-up). A shipped solution
// that is missing or cannot be trusted is replaced by the one in the user's cache, solved there
// first if need be, on a thread of its own: a hint then comes once it is ready. Nothing here waits
// for that thread but whole(), which the board's thread never calls, and the end of the object.
class BestPlaySolution : public QObject {
    Q_OBJECT
  public:
    // `shipped`: where the program's own solution is looked for (advisor::shippedSolutionPath).
    explicit BestPlaySolution(std::string shipped);
    ~BestPlaySolution() override;
    BestPlaySolution(const BestPlaySolution&) = delete;
    BestPlaySolution& operator=(const BestPlaySolution&) = delete;

    // The hint at `moment`; nothing once the card is full, or while the solution is still being
    // solved (ready() follows). From the board's thread; it never waits for a solution.
    std::optional<advisor::Hint> hintAt(const advisor::Moment& moment);
    // The next move of the computer opponent at `player` of `level`, whose choices draw from
    // `seed` (a new seed: a new game); nothing on a full card or while the solution is solved.
    std::optional<ComputerMove> computerMove(int player, ComputerLevel level, uint64_t seed,
                                             const GameState& state);
    bool loaded() const { return loaded_.load(std::memory_order_acquire); }

    // The whole solution, from any thread: waits while it is read, or solved when it must be.
    // Throws what stopped the solving (out of memory, say), as often as it is asked.
    const advisor::Solution& whole();

  signals:
    void ready();

  private:
    // Reads the shipped solution at once, or starts solving one; nothing when either is done
    // already.
    void load();

    const std::string shipped_;
    std::mutex loading_;  // guards solving_ and the first read
    // The solving's own thread: a review waiting for the solution on a pool of its own never holds
    // up the solving.
    QThreadPool solver_;
    std::optional<QFuture<void>> solving_;  // none until the solving starts
    std::atomic<bool> loaded_{false};
    // Written once, before loaded_ is set, and never again.
    std::unique_ptr<advisor::Solution> solution_;
    std::unique_ptr<advisor::Advisor> advisor_;
    // The computer opponents of the game in play, by their place, with what they were made of.
    struct Computer {
        ComputerLevel level;
        uint64_t seed;
        std::unique_ptr<advisor::ComputerPlayer> player;
    };
    std::map<int, Computer> computers_;
};

}  // namespace quibbix
