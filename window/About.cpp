/*
 * Builds the About box's HTML from the version, translated sentences and the records folder, then
 * shows it in a message box over the board. The version, the sentences and the path are
 * HTML-escaped before they go into the markup.
 */
#include "window/About.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdlib>
#include <filesystem>

#include "records/RecordsPath.h"

namespace quibbix {
namespace {

// Translates under the "About" context; the QT_TRANSLATE_NOOP at each call site only marks the
// English for extraction.
QString text(const char* english) {
    return QCoreApplication::translate("About", english);
}

}  // namespace

QString aboutText() {
    // Environment lookups reach defaultRecordsPath through getenv; an empty result yields the
    // sentence asking for HOME.
    const std::filesystem::path records =
        defaultRecordsPath([](const char* name) { return std::getenv(name); });
    const QString kept =
        records.empty()
            ? text(QT_TRANSLATE_NOOP("About", "No folder for records was found: set HOME."))
            : text(QT_TRANSLATE_NOOP("About", "Your finished games are kept in %1"))
                  .arg(QString::fromStdString(records.string()).toHtmlEscaped());
    // The four-argument arg fills %1 to %4 in a single pass, so a "%" inside the path is never
    // substituted again.
    return QStringLiteral("<h3>Quibbix %1</h3><p>%2</p><p>%3</p><p>%4</p>")
        .arg(
            QCoreApplication::applicationVersion().toHtmlEscaped(),
            text(QT_TRANSLATE_NOOP("About", "A dice game for one to six players.")).toHtmlEscaped(),
            text(QT_TRANSLATE_NOOP("About",
                                   "Free software under the MIT licence; its font, Lato, under "
                                   "the SIL Open Font License 1.1."))
                .toHtmlEscaped(),
            kept);
}

void showAbout(QWidget* board) {
    QMessageBox::about(board, text(QT_TRANSLATE_NOOP("About", "About Quibbix")), aboutText());
}

}  // namespace quibbix
