#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "module/RecordAndAdvice.h"
#include "ports/Services.h"

namespace quibbix {

// Where the program finds the module of the record and best play's advice: beside itself in the
// build tree, else where it is installed.
std::string recordAndAdviceModulePath(const std::string& programDirectory);

// The record and best play's advice as the program holds them from start-up: the module that does
// the work is loaded the first time either is needed. Should it be missing or broken (an
// installation gone wrong), the game plays on: standard error says why, once; a player who asked
// for the record, a hint or the review is told in a message; finished games go unrecorded; and
// the menu greys out what it cannot show.
class RecordAndAdviceOnDemand : public QObject, public RecordAndAdvice, public GameRecorder {
  public:
    // The module is looked for from `programDirectory` (recordAndAdviceModulePath), and the record
    // kept where the environment says (defaultRecordsPath), both found when the module is loaded.
    RecordAndAdviceOnDemand(Board board, std::string programDirectory);
    ~RecordAndAdviceOnDemand() override;

    // False once the module could not be loaded.
    bool available() const { return !failure_; }

    void recordFinished(const std::vector<FinishedGame>& games) override;
    void showRecords() override;
    void showReview(std::vector<advisor::JournalEntry> entries) override;
    std::optional<advisor::Hint> hintAt(const advisor::Moment& moment) override;
    std::optional<ComputerMove> computerMoveAt(int player, ComputerLevel level, uint64_t seed,
                                               const GameState& state) override;

  protected:
    void customEvent(QEvent* event) override;

  private:
    // The module's own, loaded now if it was not yet; none when it cannot be. `asked`: the player
    // asked for something it shows, and is told when it cannot be had.
    RecordAndAdvice* module(bool asked);
    void handOnPending();

    const Board board_;
    const std::string programDirectory_;
    std::unique_ptr<RecordAndAdvice> module_;
    std::optional<QString> failure_;
    bool failureShown_ = false;
    // Finished games waiting for the frame that shows them; then handed to the module, loaded
    // first if it was not yet.
    std::vector<std::vector<FinishedGame>> pending_;
};

}  // namespace quibbix
