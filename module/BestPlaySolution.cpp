#include "module/BestPlaySolution.h"

#include <QException>
#include <QtConcurrentRun>
#include <exception>
#include <stdexcept>
#include <utility>

#include "advisor/SolutionFile.h"

namespace quibbix {

BestPlaySolution::BestPlaySolution(std::string shipped) : shipped_(std::move(shipped)) {
    solver_.setMaxThreadCount(1);
}

BestPlaySolution::~BestPlaySolution() {
    // The solution is written whole or not at all: a solution cut short would leave no trace, but
    // the thread still uses this object until it ends.
    const std::lock_guard lock(loading_);
    solver_.waitForDone();
}

void BestPlaySolution::load() {
    const std::lock_guard lock(loading_);
    if (loaded() || solving_) {
        return;
    }
    std::string problem;
    if (auto solution = advisor::readSolution(shipped_, problem)) {
        solution_ = std::make_unique<advisor::Solution>(std::move(*solution));
        advisor_ = std::make_unique<advisor::Advisor>(*solution_);
        loaded_.store(true, std::memory_order_release);
        return;
    }
    solving_ = QtConcurrent::run(&solver_, [this] {
        solution_ = std::make_unique<advisor::Solution>(advisor::loadBestPlay(shipped_));
        advisor_ = std::make_unique<advisor::Advisor>(*solution_);
        loaded_.store(true, std::memory_order_release);
        // Heard on the board's thread, always after this call has returned; never heard when the
        // solving failed (whole() says why).
        QMetaObject::invokeMethod(
            this, [this] { emit ready(); }, Qt::QueuedConnection);
    });
}

const advisor::Solution& BestPlaySolution::whole() {
    load();
    if (!loaded()) {
        QFuture<void> solving;
        {
            const std::lock_guard lock(loading_);
            solving = *solving_;
        }
        // Throws what stopped the solving, as it was thrown: there is no solution to give then.
        try {
            solving.waitForFinished();
        } catch (const QUnhandledException& failure) {
            if (failure.exception()) {
                std::rethrow_exception(failure.exception());
            }
            throw;
        }
    }
    return *solution_;
}

std::optional<advisor::Hint> BestPlaySolution::hintAt(const advisor::Moment& moment) {
    load();
    if (!loaded()) {
        return std::nullopt;
    }
    try {
        return advisor::hintAt(*advisor_, *solution_, moment);
    } catch (const std::invalid_argument&) {
        // A moment no game reaches (a board set up by hand): no advice rather than a wrong one.
        return std::nullopt;
    }
}

std::optional<ComputerMove> BestPlaySolution::computerMove(int player, ComputerLevel level,
                                                           uint64_t seed, const GameState& state) {
    load();
    if (!loaded() || state.card.full()) {
        return std::nullopt;
    }
    Computer& computer = computers_[player];
    if (!computer.player || computer.level != level || computer.seed != seed) {
        // Each computer draws from its own stream: the same seed for two would make them err alike.
        computer = {.level = level,
                    .seed = seed,
                    .player = std::make_unique<advisor::ComputerPlayer>(
                        *advisor_, level, seed * 8 + static_cast<uint64_t>(player))};
    }
    try {
        return computer.player->nextMove(state);
    } catch (const std::invalid_argument&) {
        // A board no game reaches (set up by hand): no move rather than a wrong one.
        return std::nullopt;
    }
}

}  // namespace quibbix
