#include "window/BestPlayTable.h"

#include <stdexcept>
#include <utility>

#include "advisor/TableFile.h"

namespace quibbix {

BestPlayTable::BestPlayTable(std::string shipped) : shipped_(std::move(shipped)) {}

BestPlayTable::~BestPlayTable() {
    // The table is written whole or not at all: a solution cut short would leave no trace, but the
    // thread still uses this object until it ends.
    const std::lock_guard lock(loading_);
    if (solving_.valid()) {
        solving_.wait();
    }
}

void BestPlayTable::load() {
    const std::lock_guard lock(loading_);
    if (loaded() || solving_.valid()) {
        return;
    }
    std::string problem;
    if (auto table = advisor::readTable(shipped_, problem)) {
        table_ = std::make_unique<advisor::ValueTable>(std::move(*table));
        advisor_ = std::make_unique<advisor::Advisor>(*table_);
        loaded_.store(true, std::memory_order_release);
        return;
    }
    solving_ = std::async(std::launch::async, [this] {
                   table_ = std::make_unique<advisor::ValueTable>(advisor::loadBestPlay(shipped_));
                   advisor_ = std::make_unique<advisor::Advisor>(*table_);
                   loaded_.store(true, std::memory_order_release);
                   // Dropped unheard should this object be gone by the time the board's thread gets
                   // to it.
                   QMetaObject::invokeMethod(
                       this, [this] { emit ready(); }, Qt::QueuedConnection);
               }).share();
}

const advisor::ValueTable& BestPlayTable::whole() {
    load();
    if (!loaded()) {
        std::shared_future<void> solving;
        {
            const std::lock_guard lock(loading_);
            solving = solving_;
        }
        solving.wait();
    }
    return *table_;
}

std::optional<advisor::Hint> BestPlayTable::hintAt(const advisor::Moment& moment) {
    load();
    if (!loaded()) {
        return std::nullopt;
    }
    try {
        return advisor::hintAt(*advisor_, *table_, moment);
    } catch (const std::invalid_argument&) {
        // A moment no game reaches (a board set up by hand): no advice rather than a wrong one.
        return std::nullopt;
    }
}

}  // namespace quibbix
