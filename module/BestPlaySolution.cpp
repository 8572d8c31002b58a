#include "module/BestPlaySolution.h"

#include <stdexcept>
#include <utility>

#include "advisor/SolutionFile.h"

namespace quibbix {

BestPlaySolution::BestPlaySolution(std::string shipped) : shipped_(std::move(shipped)) {}

BestPlaySolution::~BestPlaySolution() {
    // The solution is written whole or not at all: a solution cut short would leave no trace, but
    // the thread still uses this object until it ends.
    const std::lock_guard lock(loading_);
    if (solving_.valid()) {
        solving_.wait();
    }
}

void BestPlaySolution::load() {
    const std::lock_guard lock(loading_);
    if (loaded() || solving_.valid()) {
        return;
    }
    std::string problem;
    if (auto solution = advisor::readSolution(shipped_, problem)) {
        solution_ = std::make_unique<advisor::Solution>(std::move(*solution));
        advisor_ = std::make_unique<advisor::Advisor>(*solution_);
        loaded_.store(true, std::memory_order_release);
        return;
    }
    solving_ = std::async(std::launch::async, [this] {
                   solution_ = std::make_unique<advisor::Solution>(advisor::loadBestPlay(shipped_));
                   advisor_ = std::make_unique<advisor::Advisor>(*solution_);
                   loaded_.store(true, std::memory_order_release);
                   // Dropped unheard should this object be gone by the time the board's thread gets
                   // to it.
                   QMetaObject::invokeMethod(
                       this, [this] { emit ready(); }, Qt::QueuedConnection);
               }).share();
}

const advisor::Solution& BestPlaySolution::whole() {
    load();
    if (!loaded()) {
        std::shared_future<void> solving;
        {
            const std::lock_guard lock(loading_);
            solving = solving_;
        }
        // Throws what stopped the solving: there is no solution to give then.
        solving.get();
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

}  // namespace quibbix
