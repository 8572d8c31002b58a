/*
 * Loads, on first need, the shared module that keeps the best scores, gives hints, shows reviews
 * and plays for computer opponents, and forwards each call to it. module() checks the module's
 * version string and interface number against the game's before calling its factory, and on any
 * failure it remembers why so that no load is tried again. recordFinished queues finished games,
 * which are handed on from a posted event of low priority or from the destructor. Without a
 * module, the board is still told of each game. A failure is shown in a message box once, on a
 * call the player asked for.
 */
#include "window/RecordAndAdviceOnDemand.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/qt/EventPriorities.h"
#include "records/RecordsPath.h"

namespace quibbix {
namespace {

constexpr char ModuleFile[] = "record-and-advice.so";

class HandOnEvent : public QEvent {
  public:
    // Registered the first time the type is used, so its kind does not clash with another custom
    // event type.
    static inline const Type Kind = static_cast<Type>(QEvent::registerEventType());
    HandOnEvent() : QEvent(Kind) {}
};

// The write, and the module's load before the first: after the frame that shows the full card
// and after its sound.
using priority::AfterFrameAndSound;

}  // namespace

// A module beside the program comes first. Otherwise the path uses the configured folder, taken
// relative to the program's directory, with dot segments folded by lexically_normal.
std::string recordAndAdviceModulePath(const std::string& programDirectory) {
    const std::filesystem::path directory(programDirectory);
    const std::filesystem::path beside = directory / ModuleFile;
    // An error while checking existence counts as absent, so no exception is thrown.
    std::error_code ignored;
    if (std::filesystem::exists(beside, ignored)) {
        return beside.string();
    }
    return (directory / QUIBBIX_MODULE_FOLDER / ModuleFile).lexically_normal().string();
}

RecordAndAdviceOnDemand::RecordAndAdviceOnDemand(Board board, std::string programDirectory)
    : board_(std::move(board)), programDirectory_(std::move(programDirectory)) {}

RecordAndAdviceOnDemand::~RecordAndAdviceOnDemand() {
    // A game finished just before the program ends is still kept.
    handOnPending();
}

// The one hand-off of a finished game: the board is told once, and the module (loaded first if
// need be) writes it after the frame.
void RecordAndAdviceOnDemand::recordFinished(const std::vector<FinishedGame>& games) {
    // With a failure already known, or nothing finished, the call does nothing, and
    // board_.recording is not called.
    if (failure_ || games.empty()) {
        return;
    }
    // Each call's games stay together as one batch, so a match is handed on as a whole.
    pending_.push_back(games);
    if (board_.recording) {
        board_.recording();
    }
    // Qt owns the posted event and deletes it after delivery. One event is posted per call, and
    // the first one delivered empties the whole queue.
    QCoreApplication::postEvent(this, new HandOnEvent, AfterFrameAndSound);
}

void RecordAndAdviceOnDemand::customEvent(QEvent* event) {
    if (event->type() == HandOnEvent::Kind) {
        handOnPending();
    }
}

void RecordAndAdviceOnDemand::handOnPending() {
    if (pending_.empty()) {
        return;
    }
    std::vector<std::vector<FinishedGame>> finished;
    // Swapped out first, so a batch queued while these are handed on goes into a fresh queue, not
    // the one being walked.
    finished.swap(pending_);
    // Not asked for by the player, so a load failure here is only printed, never shown in a
    // window.
    RecordAndAdvice* const loaded = module(false);
    for (const std::vector<FinishedGame>& games : finished) {
        if (loaded != nullptr) {
            loaded->recordFinished(games);
        } else if (games.size() > 1 && board_.matchRecorded) {
            board_.matchRecorded(std::vector<std::optional<int64_t>>(games.size()));
        } else if (games.size() == 1 && board_.recorded) {
            board_.recorded(games.front().total, std::nullopt);
        }
    }
}

void RecordAndAdviceOnDemand::showRecords() {
    if (RecordAndAdvice* const loaded = module(true)) {
        loaded->showRecords();
    }
}

void RecordAndAdviceOnDemand::showReview(std::vector<advisor::JournalEntry> entries) {
    if (RecordAndAdvice* const loaded = module(true)) {
        loaded->showReview(std::move(entries));
    }
}

std::optional<advisor::Hint> RecordAndAdviceOnDemand::hintAt(const advisor::Moment& moment) {
    if (RecordAndAdvice* const loaded = module(true)) {
        return loaded->hintAt(moment);
    }
    return std::nullopt;
}

std::optional<ComputerMove> RecordAndAdviceOnDemand::computerMoveAt(int player, ComputerLevel level,
                                                                    uint64_t seed,
                                                                    const GameState& state) {
    // The computer opponents play by best play: a player who chose one is told once when it
    // cannot be had.
    if (RecordAndAdvice* const loaded = module(true)) {
        return loaded->computerMoveAt(player, level, seed, state);
    }
    return std::nullopt;
}

RecordAndAdvice* RecordAndAdviceOnDemand::module(bool asked) {
    // Tried only while neither a module nor a failure is held, so a remembered failure stops any
    // further attempt.
    if (!module_ && !failure_) {
        // Never unloaded: what it made may live until the program ends.
        const std::string path = recordAndAdviceModulePath(programDirectory_);
        // RTLD_NOW resolves every symbol at load, so a module missing one fails here rather than
        // at a later call; RTLD_LOCAL keeps its symbols out of other libraries' lookups.
        void* const library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* const why = dlerror();
            // dlerror can return null, in which case the path is reported instead.
            failure_ = QString::fromLocal8Bit(why != nullptr ? why : path.c_str());
        } else if (const auto* version =
                       static_cast<const char*>(dlsym(library, RecordAndAdviceVersionName));
                   version == nullptr || std::strcmp(version, QUIBBIX_VERSION) != 0) {
            failure_ = QStringLiteral("%1 is of another version (%2) than the game (%3)")
                           .arg(QString::fromStdString(path),
                                QString::fromUtf8(version != nullptr ? version : "none"),
                                QStringLiteral(QUIBBIX_VERSION));
            // A refused module is closed at once; only an accepted one stays open.
            dlclose(library);
        } else if (const auto* interface =
                       static_cast<const int*>(dlsym(library, RecordAndAdviceInterfaceName));
                   interface == nullptr || *interface != RecordAndAdviceInterface) {
            failure_ = QStringLiteral("%1 is of another interface (%2) than the game (%3)")
                           .arg(QString::fromStdString(path),
                                interface != nullptr ? QString::number(*interface)
                                                     : QStringLiteral("none"),
                                QString::number(RecordAndAdviceInterface));
            dlclose(library);
        } else if (const auto make = reinterpret_cast<MakeRecordAndAdvice>(
                       dlsym(library, MakeRecordAndAdviceName))) {
            // The factory receives the board, the records path taken from the environment and the
            // program's directory; module_ owns what it makes.
            module_.reset(
                make(board_, defaultRecordsPath(std::getenv).string(), programDirectory_));
        } else {
            failure_ = QString::fromStdString(path) + QStringLiteral(" has no entry");
            dlclose(library);
        }
        if (failure_) {
            // Printed when the failure is first found, whether or not the player asked.
            std::fprintf(stderr, "quibbix: the record, hints and review are not available: %s\n",
                         qUtf8Printable(*failure_));
        }
    }
    // Shown only for requests the player made, only once per program, and only when there is a
    // window to attach it to.
    if (failure_ && asked && !failureShown_ && board_.window != nullptr) {
        failureShown_ = true;
        auto* const message = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("Quibbix"),
            QCoreApplication::translate("RecordAndAdvice",
                                        "The best scores, hints and review are missing from this "
                                        "installation: %1")
                .arg(*failure_),
            QMessageBox::Close, board_.window);
        // open() returns at once and the box deletes itself when closed, so the caller gets its
        // null result without waiting.
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
    }
    // Null whenever loading failed; each caller above then gives nothing.
    return module_.get();
}

}  // namespace quibbix
