#include "window/HowToPlay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "game/Box.h"
#include "game/Scorecard.h"
#include "game/Scoring.h"

namespace quibbix {
namespace {

QString text(const char* english) {
    return QCoreApplication::translate("HowToPlay", english);
}

QString heading(const char* english) {
    return QStringLiteral("<h2>%1</h2>").arg(text(english).toHtmlEscaped());
}

QString paragraph(const QString& said) {
    return QStringLiteral("<p>%1</p>").arg(said.toHtmlEscaped());
}

QString row(const QStringList& cells) {
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells) {
        html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
    }
    return html + QStringLiteral("</tr>");
}

struct BoxRule {
    const char* scores;
    std::array<int, DieCount> example;
};

// Per box, top to bottom: what it scores, and dice that show it (scored by the game's own rules).
const std::array<BoxRule, BoxCount> BoxRules{{
    {QT_TRANSLATE_NOOP("HowToPlay", "The sum of the ones"), {1, 1, 1, 4, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay", "The sum of the twos"), {2, 2, 3, 5, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay", "The sum of the threes"), {3, 3, 3, 3, 1}},
    {QT_TRANSLATE_NOOP("HowToPlay", "The sum of the fours"), {4, 4, 1, 2, 5}},
    {QT_TRANSLATE_NOOP("HowToPlay", "The sum of the fives"), {5, 5, 5, 2, 2}},
    {QT_TRANSLATE_NOOP("HowToPlay", "The sum of the sixes"), {6, 6, 6, 6, 3}},
    {QT_TRANSLATE_NOOP("HowToPlay", "Three dice alike: the sum of all five"), {4, 4, 4, 2, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay", "Four dice alike: the sum of all five"), {5, 5, 5, 5, 3}},
    {QT_TRANSLATE_NOOP("HowToPlay", "Three dice alike and the other two alike: 25"),
     {3, 3, 3, 6, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay", "Four faces in a row: 30"), {1, 2, 3, 4, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay", "Five faces in a row: 40"), {2, 3, 4, 5, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay", "The sum of all five dice"), {1, 3, 4, 6, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay",
                       "Five dice alike score themselves: 50 the first time, 100 every later time"),
     {2, 2, 2, 2, 2}},
}};

QString boxTable() {
    QString html = QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">");
    html += QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th></tr>")
                .arg(text(QT_TRANSLATE_NOOP("HowToPlay", "Box")),
                     text(QT_TRANSLATE_NOOP("HowToPlay", "Scores")),
                     text(QT_TRANSLATE_NOOP("HowToPlay", "Example")));
    for (Box box : AllBoxes) {
        const BoxRule& rule = BoxRules[rowOf(box)];
        QStringList dice;
        for (const int pips : rule.example) {
            dice << QString::number(pips);
        }
        const int points = box == Box::FiveOfAKind ? 50 : scoreFor(box, rule.example);
        html += row({QCoreApplication::translate("Box", std::string(captionOf(box).name).c_str()),
                     text(rule.scores),
                     text(QT_TRANSLATE_NOOP("HowToPlay", "%1 scores %2"))
                         .arg(dice.join(QLatin1Char(' ')))
                         .arg(points)});
    }
    return html + QStringLiteral("</table>");
}

QString keyTable() {
    const std::array<std::array<const char*, 2>, 10> keys{{
        {QT_TRANSLATE_NOOP("HowToPlay", "R"), QT_TRANSLATE_NOOP("HowToPlay", "Roll")},
        {QT_TRANSLATE_NOOP("HowToPlay", "1 to 5"),
         QT_TRANSLATE_NOOP("HowToPlay", "Hold a die, or put it back on the table")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Tab, arrow keys"),
         QT_TRANSLATE_NOOP("HowToPlay", "Move the focus")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Enter, Space"),
         QT_TRANSLATE_NOOP("HowToPlay", "The focused control, as a click on it")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+Z"),
         QT_TRANSLATE_NOOP("HowToPlay", "Undo the last score while no roll has followed it")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+N"), QT_TRANSLATE_NOOP("HowToPlay", "New game")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+Q"), QT_TRANSLATE_NOOP("HowToPlay", "Quit")},
        {QT_TRANSLATE_NOOP("HowToPlay", "F1"), QT_TRANSLATE_NOOP("HowToPlay", "How to play")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Menu key, Shift+F10"),
         QT_TRANSLATE_NOOP("HowToPlay", "The menu")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Y, N, Enter, Escape"),
         QT_TRANSLATE_NOOP("HowToPlay", "Answer a question")},
    }};
    QString html = QStringLiteral("<table cellpadding=\"4\">");
    for (const auto& [key, does] : keys) {
        html += row({text(key), text(does)});
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

QString howToPlayPage() {
    QString html = QStringLiteral("<h1>%1</h1>")
                       .arg(text(QT_TRANSLATE_NOOP("HowToPlay", "How to play")).toHtmlEscaped());
    html += heading(QT_TRANSLATE_NOOP("HowToPlay", "Rolling and holding"));
    html += paragraph(text(QT_TRANSLATE_NOOP(
        "HowToPlay",
        "Each turn you may roll the dice up to three times. Roll rolls every die that is not "
        "held. Click a die to hold it in the row at the bottom: it stays out of the next roll. "
        "Click it again to put it back on the table.")));
    html += heading(QT_TRANSLATE_NOOP("HowToPlay", "Scoring"));
    html += paragraph(text(QT_TRANSLATE_NOOP(
        "HowToPlay",
        "Click an open box to enter the dice's points there; that ends the turn. Each box takes "
        "one score in a game. A box that would score nothing asks first.")));
    html += boxTable();
    html += heading(QT_TRANSLATE_NOOP("HowToPlay", "Bonus"));
    html += paragraph(
        text(QT_TRANSLATE_NOOP("HowToPlay",
                               "When the boxes Ones to Sixes add up to more than 62, they earn a "
                               "bonus of %1."))
            .arg(UpperBonus));
    html += heading(QT_TRANSLATE_NOOP("HowToPlay", "Keys"));
    html += keyTable();
    html += heading(QT_TRANSLATE_NOOP("HowToPlay", "Mouse"));
    html += paragraph(text(QT_TRANSLATE_NOOP(
        "HowToPlay",
        "Click Roll, a die or a box to play. Drag the felt to move the window. Right-click the "
        "felt for the menu.")));
    return html;
}

HowToPlayWindow::HowToPlayWindow(QWidget* board) : QWidget(board, Qt::Window) {
    setObjectName(QStringLiteral("howToPlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text(QT_TRANSLATE_NOOP("HowToPlay", "How to play Quibbix")));
    auto* page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("howToPlayPage"));
    page->setHtml(howToPlayPage());
    page->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    resize(560, 620);
}

// Closed as a dialog is, with the keyboard alone.
void HowToPlayWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quibbix
