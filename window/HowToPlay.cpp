/*
 * Builds the how-to-play page as HTML from translated texts, escaping each translated text. The
 * page holds a table that scores each box's example dice with the game's own scoreFor, and a table
 * of keys. HowToPlayWindow shows the page in a QTextBrowser, registering a die image for each face
 * from 1 to 6 under a quibbix-die: URL before setting the HTML that refers to them. placeBeside
 * then moves the window beside the board on whichever side has more room, or leaves it where it
 * is.
 */
#include "window/HowToPlay.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <string>

#include "assets/SkinAssets.h"
#include "game/Box.h"
#include "game/Scorecard.h"
#include "game/Scoring.h"

namespace quibbix {
namespace {

// The context must match the one in each QT_TRANSLATE_NOOP mark, or the lookup returns the English
// text.
QString text(const char* english) {
    return QCoreApplication::translate("HowToPlay", english);
}

QString heading(const char* english) {
    // Escaped after translation, so a translation holding < or & shows as text, not markup.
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

// One box's rule text and DieCount faces that score in that box.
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
    {QT_TRANSLATE_NOOP("HowToPlay", "Four consecutive numbers: 30"), {1, 2, 3, 4, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay", "Five consecutive numbers: 40"), {2, 3, 4, 5, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay", "The sum of all five dice"), {1, 3, 4, 6, 6}},
    {QT_TRANSLATE_NOOP("HowToPlay",
                       "Five of a kind scores itself as it is rolled and ends the turn: 50 the "
                       "first time, 100 every later time. A click on the open box scores a zero "
                       "there."),
     {2, 2, 2, 2, 2}},
}};

// The dice in the examples: the board's own faces at a third of their size.
constexpr int ExampleDieWidth = 24;
// Multiplying first keeps the face's proportions without losing the fraction early: a face 3 wide
// and 4 high would give 24 × 4 / 3 = 32.
constexpr int ExampleDieHeight = ExampleDieWidth * skin::DieFaceHeight / skin::DieFaceWidth;

QUrl exampleDie(int pips) {
    // The same URL names both the resource and the <img> source, so the two always match.
    return QUrl(QStringLiteral("quibbix-die:%1").arg(pips));
}

// A die of the skin, its corners (the key colour) see-through, drawn from the 2x face for
// `ratio` device pixels to a pixel, so that it is as crisp as the board.
QImage exampleDieImage(int pips, qreal ratio) {
    // Loads the face's @2x file by putting @2x before .png in the skin's path.
    QImage face(QString::fromLatin1(skin::DieFace(pips))
                    .replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
    face = face.convertToFormat(QImage::Format_ARGB32);
    // The top-left pixel is taken as the key: every pixel of exactly that colour turns
    // transparent, wherever it lies in the face.
    const QRgb key = face.pixel(0, 0);
    for (int y = 0; y < face.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = 0; x < face.width(); ++x) {
            if (line[x] == key) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    // Any ratio above 1, even 1.5, gets the double-size image marked as ratio 2, which lays out at
    // the same logical size as the 1x one.
    const qreal scale = ratio > 1 ? 2 : 1;
    QImage small = face.scaled(QSize(ExampleDieWidth, ExampleDieHeight) * scale,
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(scale);
    return small;
}

// The example's dice as pictures, then the same in digits with what they score, which is what a
// screen reader reads of the row.
QString exampleCell(const std::array<int, DieCount>& dice, int points) {
    QString html;
    QStringList digits;
    for (const int pips : dice) {
        // The width and height attributes fix each picture at its logical size, so the 2x image is
        // not laid out twice as wide.
        html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"> ")
                    .arg(exampleDie(pips).toString())
                    .arg(ExampleDieWidth)
                    .arg(ExampleDieHeight);
        digits << QString::number(pips);
    }
    // Only the caption is escaped; the <img> markup built above must stay raw.
    return html + QStringLiteral("<br><small>%1</small>")
                      .arg(text(QT_TRANSLATE_NOOP("HowToPlay", "%1 scores %2"))
                               .arg(digits.join(QLatin1Char(' ')))
                               .arg(points)
                               .toHtmlEscaped());
}

QString boxTable() {
    QString html = QStringLiteral("<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">");
    html += QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th></tr>")
                .arg(text(QT_TRANSLATE_NOOP("HowToPlay", "Box")),
                     text(QT_TRANSLATE_NOOP("HowToPlay", "Scores")),
                     text(QT_TRANSLATE_NOOP("HowToPlay", "Example")));
    for (Box box : AllBoxes) {
        // BoxRules is indexed by rowOf, so its entries must stay in the card's row order.
        const BoxRule& rule = BoxRules[rowOf(box)];
        // Five of a kind shows 50, the first-time score its rule text gives, instead of scoring
        // the example.
        const int points = box == Box::FiveOfAKind ? 50 : scoreFor(box, rule.example);
        // Box names are translated under the Box context, not HowToPlay.
        html +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                .arg(QCoreApplication::translate("Box", std::string(captionOf(box).name).c_str())
                         .toHtmlEscaped(),
                     text(rule.scores).toHtmlEscaped(), exampleCell(rule.example, points));
    }
    return html + QStringLiteral("</table>");
}

QString keyTable() {
    // Each entry pairs a key with what it does; both are translated, so key names can read
    // differently in each language.
    const std::array<std::array<const char*, 2>, 16> keys{{
        {QT_TRANSLATE_NOOP("HowToPlay", "R"), QT_TRANSLATE_NOOP("HowToPlay", "Roll")},
        {QT_TRANSLATE_NOOP("HowToPlay", "1 to 5"),
         QT_TRANSLATE_NOOP("HowToPlay", "Hold a die, or put it back on the table")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Tab, arrow keys"),
         QT_TRANSLATE_NOOP("HowToPlay", "Move the focus")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Enter, Space"),
         QT_TRANSLATE_NOOP("HowToPlay", "Act on the focused control, as a click does")},
        {QT_TRANSLATE_NOOP("HowToPlay", "H"),
         QT_TRANSLATE_NOOP("HowToPlay",
                           "Hint: best play's next move and its expected final score")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+Z"),
         QT_TRANSLATE_NOOP("HowToPlay", "Undo the last score while no roll has followed it")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+H"),
         QT_TRANSLATE_NOOP("HowToPlay", "Best scores and statistics")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+R"),
         QT_TRANSLATE_NOOP("HowToPlay", "Review of the game")},
        {QT_TRANSLATE_NOOP("HowToPlay", "C"),
         QT_TRANSLATE_NOOP("HowToPlay", "With several players: the next player's card")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+T"),
         QT_TRANSLATE_NOOP("HowToPlay", "With several players: the standings")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+N"), QT_TRANSLATE_NOOP("HowToPlay", "New game")},
        {QT_TRANSLATE_NOOP("HowToPlay", "Ctrl+P"),
         QT_TRANSLATE_NOOP("HowToPlay", "New game with players")},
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
    // The <img> tags resolve only in a document holding the quibbix-die: resources, as the
    // window's page does.
    QString html = QStringLiteral("<h1>%1</h1>")
                       .arg(text(QT_TRANSLATE_NOOP("HowToPlay", "How to play")).toHtmlEscaped());
    html += heading(QT_TRANSLATE_NOOP("HowToPlay", "Rolling and holding"));
    html += paragraph(text(QT_TRANSLATE_NOOP(
        "HowToPlay",
        "Each turn you may roll the dice up to three times. The Roll button throws every die "
        "that is not held. Click a die to hold it in the holder row at the bottom: it stays out "
        "of the next roll. Click it again to put it back on the table.")));
    html += heading(QT_TRANSLATE_NOOP("HowToPlay", "Scoring"));
    html += paragraph(text(QT_TRANSLATE_NOOP(
        "HowToPlay",
        "Click an open box to enter the dice's points there; that ends the turn. Each box is "
        "filled once in a game; only a five of a kind adds to its box again. If the dice would "
        "score nothing in the box you click, the game asks before it enters a zero there.")));
    html += boxTable();
    html += heading(QT_TRANSLATE_NOOP("HowToPlay", "Bonus"));
    // The bonus is inserted after translation, so every language shows the value of UpperBonus.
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

// A top-level window of its own, yet a child of the board, which deletes it along with itself.
HowToPlayWindow::HowToPlayWindow(QWidget* board) : QWidget(board, Qt::Window) {
    setObjectName(QStringLiteral("howToPlay"));
    // It deletes itself once closed, so a pointer kept to it must not outlive the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(text(QT_TRANSLATE_NOOP("HowToPlay", "How to play Quibbix")));
    auto* page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("howToPlayPage"));
    for (int pips = 1; pips <= 6; ++pips) {
        // The images use the board's device pixel ratio as it stands when the window is built.
        page->document()->addResource(QTextDocument::ImageResource, exampleDie(pips),
                                      exampleDieImage(pips, board->devicePixelRatioF()));
    }
    // Set after the resources are added, so the page finds its images as it lays out.
    page->setHtml(howToPlayPage());
    page->setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // A starting size that placeBeside may shrink to fit the room beside the board.
    resize(560, 620);
}

void HowToPlayWindow::placeBeside(const QWidget& board) {
    const QScreen* screen = board.screen();
    if (screen == nullptr) {
        return;
    }
    // The room leaves out what panels and taskbars reserve; beside includes the board's frame.
    const QRect room = screen->availableGeometry();
    const QRect beside = board.frameGeometry();
    constexpr int Gap = 8;
    // The frame's sides, which the window system adds once the window is shown.
    constexpr int FrameAllowance = 16;
    // Narrower than this, the table of the boxes no longer reads well.
    constexpr int NarrowestWidth = 420;
    // On a screen whose right edge is 1919, a board spanning 400 to 1000 leaves 1919 − 1000 − 8 −
    // 16 = 895 on the right and 400 − 8 − 16 = 376 on the left, so the window goes right, at 1009.
    const int rightRoom = room.right() - beside.right() - Gap - FrameAllowance;
    const int leftRoom = beside.left() - room.left() - Gap - FrameAllowance;
    const int sideRoom = std::max(rightRoom, leftRoom);
    if (sideRoom < NarrowestWidth) {
        return;  // no side has room: it opens where the window manager puts it, over the board
    }
    // Never wider than the larger side's room nor taller than the screen allows, and never
    // enlarged.
    resize(std::min(width(), sideRoom), std::min(height(), room.height() - FrameAllowance));
    // Level with the board's top, but pulled up so its bottom and frame stay on screen; the max
    // keeps the range valid when the window is as tall as the room, which puts it at the top.
    const int top = std::clamp(beside.top(), room.top(),
                               std::max(room.top(), room.bottom() - height() - FrameAllowance));
    // On the left, the gap, the frame allowance and the width are taken off, so the window's frame
    // ends Gap pixels before the board.
    move(rightRoom >= leftRoom ? beside.right() + 1 + Gap
                               : beside.left() - Gap - FrameAllowance - width(),
         top);
}

// Closed as a dialog is, with the keyboard alone.
void HowToPlayWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes the window; other keys, Escape with modifiers included, go to
    // QWidget's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quibbix
