#include "window/BestPlayTable.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "advisor/TableFile.h"

namespace quibbix {

BestPlayTable::BestPlayTable(std::string shipped) : shipped_(std::move(shipped)) {}

BestPlayTable::~BestPlayTable() {
    if (solving_ != nullptr) {
        // The table is written whole or not at all: a solution cut short leaves no trace.
        solving_->wait();
        delete solving_;
    }
}

std::string BestPlayTable::shippedPath(const std::string& programDirectory) {
    namespace fs = std::filesystem;
    const fs::path beside = fs::path(programDirectory) / "best-play.table";
    std::error_code error;  // an unreadable folder counts as no table there
    if (fs::is_regular_file(beside, error)) {
        return beside.string();
    }
    return (fs::path(programDirectory) / ".." / "share" / "quibbix" / "best-play.table").string();
}

void BestPlayTable::load() {
    std::string problem;
    if (auto table = advisor::readTable(shipped_, problem)) {
        table_ = std::make_unique<advisor::ValueTable>(std::move(*table));
        advisor_ = std::make_unique<advisor::Advisor>(*table_);
        return;
    }
    if (solving_ != nullptr) {
        return;
    }
    solving_ = QThread::create([this] {
        solved_ = std::make_unique<advisor::ValueTable>(advisor::loadBestPlay(shipped_));
    });
    connect(solving_, &QThread::finished, this, [this] {
        solving_->deleteLater();
        solving_ = nullptr;
        table_ = std::move(solved_);
        advisor_ = std::make_unique<advisor::Advisor>(*table_);
        emit ready();
    });
    solving_->start(QThread::LowPriority);
}

std::optional<advisor::Hint> BestPlayTable::hintAt(const advisor::Moment& moment) {
    if (!advisor_) {
        load();
    }
    if (!advisor_) {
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
