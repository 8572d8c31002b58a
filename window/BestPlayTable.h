#pragma once

#include <QObject>
#include <QThread>
#include <memory>
#include <optional>
#include <string>

#include "advisor/Advice.h"
#include "advisor/Hint.h"
#include "advisor/ValueTable.h"

namespace quibbix {

// Best play for the board's hints, from the table the game ships, read the first time a hint is
// asked for (never at start-up). A shipped table that is missing or cannot be trusted is replaced
// by the one in the user's cache, solved there first if need be, on a thread of its own: the hint
// then comes once it is ready.
class BestPlayTable : public QObject {
    Q_OBJECT
  public:
    // `shipped`: where the program's own table is looked for.
    explicit BestPlayTable(std::string shipped);
    ~BestPlayTable() override;
    BestPlayTable(const BestPlayTable&) = delete;
    BestPlayTable& operator=(const BestPlayTable&) = delete;

    // The hint at `moment`; nothing once the card is full, or while the table is still being
    // solved (ready() follows).
    std::optional<advisor::Hint> hintAt(const advisor::Moment& moment);
    bool loaded() const { return advisor_ != nullptr; }

    // The table beside the program, or in ../share/quibbix/ from the program's folder.
    static std::string shippedPath(const std::string& programDirectory);

  signals:
    void ready();

  private:
    void load();

    const std::string shipped_;
    std::unique_ptr<advisor::ValueTable> table_;
    std::unique_ptr<advisor::Advisor> advisor_;
    std::unique_ptr<advisor::ValueTable> solved_;  // written by the thread, taken when it ends
    QThread* solving_ = nullptr;
};

}  // namespace quibbix
