#include <gtest/gtest.h>

#include <QApplication>
#include <QBitmap>
#include <QFontInfo>
#include <QImage>
#include <QPalette>
#include <QRegion>
#include <vector>

#include "assets/SkinAssets.h"
#include "tests/core/FakeView.h"
#include "tests/window/WindowFixture.h"
#include "window/Layout.h"

namespace quibbix {
namespace {

TEST_F(Window, EveryControlStandsAtItsPlaceAfterStartUp) {
    EXPECT_EQ(window.size(), QSize(789, 598));
    EXPECT_EQ(window.windowTitle(), "QuibBix!");
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);

    // The banner and the dice take the size of their pictures; the dice stand in the start row.
    const QSize banner = QImage(QString::fromLatin1(skin::Banner)).size();
    const int32_t dieWidth = skin::DieFaceWidth * TwipsPerPixel;
    const int32_t dieHeight = skin::DieFaceHeight * TwipsPerPixel;
    const Expected controls[] = {
        {"banner",
         {layout::Banner.left, layout::Banner.top, banner.width() * TwipsPerPixel,
          banner.height() * TwipsPerPixel},
         false},
        {"die0", {StartLeft[0], StartTop, dieWidth, dieHeight}, true},
        {"die1", {StartLeft[1], StartTop, dieWidth, dieHeight}, true},
        {"die2", {StartLeft[2], StartTop, dieWidth, dieHeight}, true},
        {"die3", {StartLeft[3], StartTop, dieWidth, dieHeight}, true},
        {"die4", {StartLeft[4], StartTop, dieWidth, dieHeight}, true},
        {"resetButton", layout::ResetButton, true},
        {"rollButton", layout::RollButton, true},
        {"quitButton", layout::QuitButton, true},
        {"bonus", layout::BonusBox, true},
        {"closeSpot", layout::CloseSpot, true},
        {"minimiseSpot", layout::MinimiseSpot, true},
        {"box0", layout::scoreBox(Box::Ones), true},
        {"box12", layout::scoreBox(Box::FiveOfAKind), true},
        {"total", layout::TotalBox, true},
    };
    for (const Expected& e : controls) {
        expectAt(e);
    }
    EXPECT_EQ(control("divider")->geometry(), QRect(158, 67, 1, 274));
    for (int box = 0; box < BoxCount; ++box) {
        EXPECT_EQ(control<TextBox>(QStringLiteral("box%1").arg(box))->text(), "");
    }
    EXPECT_EQ(control<TextBox>("bonus")->text(), "");
    EXPECT_EQ(control<TextBox>("total")->text(), "");
}

// The core's tests play on the table the window hands the game: the board, a die's picture and the
// corner where rolls start.
TEST_F(Window, TheGameIsPlayedOnTheTableTheCoreTestsUse) {
    const TableSize table = window.tableSize();
    const TableSize& tested = testing::BoardTable;
    EXPECT_EQ(table.board.width, tested.board.width);
    EXPECT_EQ(table.board.height, tested.board.height);
    EXPECT_EQ(table.die.width, tested.die.width);
    EXPECT_EQ(table.die.height, tested.die.height);
    EXPECT_EQ(table.corner.left, tested.corner.left);
    EXPECT_EQ(table.corner.top, tested.corner.top);
}

// Where the window system has no minimised windows, the minimise label is only painted: no control
// that does nothing.
TEST(WindowSystem, TheMinimiseLabelTakesNoClickWhereNothingMinimises) {
    struct NothingMinimises : PlainWindowSystem {
        bool minimises() const override { return false; }
    } nothingMinimises;
    const testing::PlayedBoard board(nothingMinimises);
    auto* spot = board.window.findChild<QWidget*>("minimiseSpot");
    ASSERT_NE(spot, nullptr);
    EXPECT_TRUE(spot->isHidden());
    EXPECT_FALSE(board.window.findChild<QWidget*>("closeSpot")->isHidden());
}

TEST_F(Window, DiceStartShowingSixPipsCutToTheirOutline) {
    const QImage six(QString::fromLatin1(skin::DieFace(6)));
    for (int die = 0; die < DieCount; ++die) {
        auto* shown = control<PictureControl>(QStringLiteral("die%1").arg(die));
        EXPECT_EQ(shown->picture(), six);
        EXPECT_FALSE(shown->mask().isEmpty());
        EXPECT_NE(shown->mask(), QRegion(shown->rect()));  // the curved corners are cut away
    }
}

TEST_F(Window, ControlsStackInTheirLayers) {
    // Top to bottom within each layer; every die and the banner lie over everything drawn on the
    // board.
    const std::vector<const char*> windowed = {"banner", "die4", "die3", "die2", "die1", "die0"};
    const std::vector<const char*> windowless = {
        "resetButton",  "rollButton", "bonus", "divider",    "closeSpot",
        "minimiseSpot", "box0",       "total", "quitButton",
    };
    for (const auto* layer : {&windowed, &windowless}) {
        for (size_t i = 1; i < layer->size(); ++i) {
            EXPECT_GT(stackIndex((*layer)[i - 1]), stackIndex((*layer)[i]))
                << (*layer)[i - 1] << " over " << (*layer)[i];
        }
    }
    EXPECT_GT(stackIndex("die0"), stackIndex("resetButton"));
}

TEST_F(Window, TheWindowIsCutToTheBoard) {
    const QImage board =
        QImage(QString::fromLatin1(skin::Board)).convertToFormat(QImage::Format_RGB32);
    const QRgb key = board.pixel(0, 0);
    const QRegion shape = window.mask();
    EXPECT_EQ(shape.boundingRect(), QRect(0, 2, 789, 596));
    for (int y = 0; y < board.height(); y += 1) {
        for (int x = 0; x < board.width(); x += 1) {
            ASSERT_EQ(shape.contains(QPoint(x, y)), board.pixel(x, y) != key) << x << "," << y;
        }
    }
}

// The score font comes just after the first frame, so that the font database does not hold up the
// board; it must still come without a score to show.
TEST_F(Window, ScoreTextUsesAHeavyFaceOnceTheBoardIsShown) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString family;
    const bool heavy = QTest::qWaitFor([&] {
        family = QFontInfo(control("box3")->font()).family();
        return family == "Arial Black" || family == skin::ScoreFontFamily;
    });
    EXPECT_TRUE(heavy) << family.toStdString();
}

// A dark desktop theme must not reach the scorecard: its digits, frames and divider are drawn over
// the white card painted in the board, where light ink would all but vanish.
TEST(DarkTheme, TheScorecardKeepsItsDarkInkOnTheWhiteCard) {
    auto drawCard = [] {
        testing::PlayedBoard board;
        BoardWindow& window = board.window;
        window.findChild<TextBox*>("box3")->showPoints(12);
        window.findChild<TextBox*>("bonus")->showPoints(35);
        window.findChild<TextBox*>("total")->showPoints(147);
        return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QPalette desktop = QApplication::palette();
    const QImage light = drawCard();
    QPalette dark = desktop;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, QColor(235, 235, 235));
    }
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(role, QColor(30, 30, 34));
    }
    QApplication::setPalette(dark);
    const QImage darkCard = drawCard();
    QApplication::setPalette(desktop);

    EXPECT_TRUE(darkCard == light) << "the board looks different under a dark palette";
    auto darkPixels = [&](QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += qGray(darkCard.pixel(x, y)) < 80 ? 1 : 0;
            }
        }
        return count;
    };
    const struct {
        const char* what;
        QRect area;
        int atLeast;
    } inked[] = {
        {"divider", QRect(158, 70, 1, 260), 260},
        {"frame of box 3, top", QRect(40, 130, 110, 1), 110},
        {"digits of box 3", QRect(160, 132, 38, 19), 20},
        {"digits of the total", QRect(160, 372, 38, 19), 20},
    };
    for (const auto& c : inked) {
        SCOPED_TRACE(c.what);
        EXPECT_GE(darkPixels(c.area), c.atLeast);
    }
}

}  // namespace
}  // namespace quibbix
