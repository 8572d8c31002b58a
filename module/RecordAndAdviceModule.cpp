// The module the program loads when the player first reaches the record or best play's advice.
#include <QPointer>
#include <QThreadPool>
#include <QtGlobal>
#include <type_traits>
#include <utility>

#include "advisor/SolutionFile.h"
#include "module/BestPlaySolution.h"
#include "module/GameRecords.h"
#include "module/RecordAndAdvice.h"
#include "module/RecordsWindow.h"
#include "module/ReviewWindow.h"

namespace quibbix {
namespace {

class LoadedRecordAndAdvice final : public RecordAndAdvice {
  public:
    LoadedRecordAndAdvice(Board board, const std::string& recordsPath,
                          const std::string& programDirectory)
        : board_(std::move(board)),
          records_(recordsPath),
          bestPlay_(advisor::shippedSolutionPath(programDirectory)) {
        // One review at a time: only the one asked last is shown, and it waits for the solution as
        // much as the one before.
        reviewing_.setMaxThreadCount(1);
        if (board_.recorded) {
            QObject::connect(&records_, &GameRecords::recorded, board_.recorded);
        }
        if (board_.matchRecorded) {
            QObject::connect(&records_, &GameRecords::matchRecorded, board_.matchRecorded);
        }
        if (board_.hintsReady) {
            QObject::connect(&bestPlay_, &BestPlaySolution::ready, board_.hintsReady);
        }
    }

    ~LoadedRecordAndAdvice() override {
        // The windows read the record and the solution, which go with this (the board, their
        // parent, may have taken them already).
        delete recordsWindow_;
        delete review_;
    }

    void recordFinished(const std::vector<FinishedGame>& games) override { records_.record(games); }

    void showRecords() override {
        RecordsWindow::showOver(recordsWindow_, records_, board_.window);
    }

    void showReview(std::vector<advisor::JournalEntry> entries) override {
        if (!review_) {
            review_ =
                new ReviewWindow([this]() -> const advisor::Solution& { return bestPlay_.whole(); },
                                 reviewing_, board_.window);
        }
        review_->review(std::move(entries));
        review_->show();
        review_->raise();
        review_->activateWindow();
    }

    std::optional<advisor::Hint> hintAt(const advisor::Moment& moment) override {
        return bestPlay_.hintAt(moment);
    }

    std::optional<ComputerMove> computerMoveAt(int player, ComputerLevel level, uint64_t seed,
                                               const GameState& state) override {
        return bestPlay_.computerMove(player, level, seed, state);
    }

  private:
    Board board_;
    GameRecords records_;
    BestPlaySolution bestPlay_;
    // The reviews read the solution on these threads, which the review window never waits for. Gone
    // before the solution, this waits for a review still worked out: only at the program's end.
    QThreadPool reviewing_;
    QPointer<RecordsWindow> recordsWindow_;
    QPointer<ReviewWindow> review_;  // none until asked for, or once gone with the board
};

}  // namespace
}  // namespace quibbix

extern "C" Q_DECL_EXPORT const char quibbix_record_and_advice_version[] = QUIBBIX_VERSION;
extern "C" Q_DECL_EXPORT const int quibbix_record_and_advice_interface =
    quibbix::RecordAndAdviceInterface;

extern "C" Q_DECL_EXPORT quibbix::RecordAndAdvice* quibbix_make_record_and_advice(
    const quibbix::RecordAndAdvice::Board& board, const std::string& recordsPath,
    const std::string& programDirectory) {
    return new quibbix::LoadedRecordAndAdvice(board, recordsPath, programDirectory);
}

static_assert(
    std::is_same_v<decltype(&quibbix_make_record_and_advice), quibbix::MakeRecordAndAdvice>);
