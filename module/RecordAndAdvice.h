#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "advisor/JournalEntry.h"
#include "advisor/Moment.h"
#include "game/ComputerLevel.h"
#include "game/ComputerMove.h"
#include "game/FinishedGame.h"
#include "game/GameState.h"

class QWidget;

namespace quibbix {

// The player's record of finished games and best play's advice, with the windows that show them:
// what a player reaches only from the menu, a key or a game's end. It lives in a module of its own
// (SQLite, the solver and their windows), loaded the first time it is needed, so that starting
// the game maps none of it. All on the board's thread.
//
// This header is all that crosses between the program and the module: it includes data alone (the
// finished game, a journal's entries, a moment and its hint), never the solver or the store, which
// stay inside the module (tests/module/interface_is_data.sh).
class RecordAndAdvice {
  public:
    // The board it works for, and what it tells the board.
    struct Board {
        QWidget* window = nullptr;
        // A finished game is waiting to be written (told by the program's side, which hands the
        // game on after the frame that shows it).
        std::function<void()> recording;
        // The game is written (its place among all, 1 for the best), or could not be (no place).
        std::function<void(int64_t total, std::optional<int64_t> place)> recorded;
        // The games of several players are written: each one's place among that person's games,
        // in the order of play (none for a computer's, or when they could not be written).
        std::function<void(const std::vector<std::optional<int64_t>>& places)> matchRecorded;
        // Best play's solution, solved because the shipped one could not be used, is ready.
        std::function<void()> hintsReady;
    };

    virtual ~RecordAndAdvice() = default;

    // Writes every player's game of a finished game now, in one write; the program's side calls
    // it once the frame that shows the full card is drawn and its sound started
    // (RecordAndAdviceOnDemand).
    virtual void recordFinished(const std::vector<FinishedGame>& games) = 0;
    // The one records window, over the board.
    virtual void showRecords() = 0;
    // The one review window, over the board, reviewing `entries`.
    virtual void showReview(std::vector<advisor::JournalEntry> entries) = 0;
    // Best play's hint at `moment`; nothing on a full card or while the solution is being solved.
    virtual std::optional<advisor::Hint> hintAt(const advisor::Moment& moment) = 0;
    // The next move of the computer opponent at place `player` of `level`, in `state`, its
    // choices drawn from `seed` (a new one for each game); nothing while best play's solution is
    // not at hand.
    virtual std::optional<ComputerMove> computerMoveAt(int player, ComputerLevel level,
                                                       uint64_t seed, const GameState& state) = 0;
};

// The module's one entry, by this name: makes its RecordAndAdvice for `board`, with the record
// kept at `recordsPath` (empty: nowhere to keep it) and best play's solution shipped with the
// program in `programDirectory`.
using MakeRecordAndAdvice = RecordAndAdvice* (*)(const RecordAndAdvice::Board& board,
                                                 const std::string& recordsPath,
                                                 const std::string& programDirectory);
inline constexpr char MakeRecordAndAdviceName[] = "quibbix_make_record_and_advice";
// The version of the game the module was built with, by this name: a module is only loaded by the
// program of its own version (a module left behind by another would not fit).
inline constexpr char RecordAndAdviceVersionName[] = "quibbix_record_and_advice_version";
// The number of this interface, by this name: what crosses between the program and the module
// (RecordAndAdvice, its Board, MakeRecordAndAdvice and every type they pass: FinishedGame,
// advisor::JournalEntry, advisor::Moment, advisor::Hint, GameState, ComputerMove, ComputerLevel,
// and the CardState in them). Raise it with
// any change to one of them: the program loads only a module of its own version and interface, so
// that a module built before the change is refused rather than called with types it does not know.
// 2: the moment and the journal carry the card; 3: the computer opponents' moves, and the games of
// several players with who played them.
inline constexpr int RecordAndAdviceInterface = 3;
inline constexpr char RecordAndAdviceInterfaceName[] = "quibbix_record_and_advice_interface";

}  // namespace quibbix
