#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <optional>

#include "tests/window/WindowFixture.h"
#include "window/ControlClick.h"
#include "window/FeltDrag.h"

namespace quibbix {
namespace {

TEST_F(Window, HoverLightsAButtonUntilThePointerReachesTheFelt) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* roll = control<HoverButton>("rollButton");
    QTest::mouseMove(roll, QPoint(30, 30));
    EXPECT_TRUE(roll->isLit());
    EXPECT_EQ(roll->cursor().shape(), Qt::ArrowCursor);  // a roll would go
    QTest::mouseMove(control("box2"), QPoint(5, 5));
    EXPECT_TRUE(roll->isLit());  // a box is not the felt
    QTest::mouseMove(&window, QPoint(760, 250));
    EXPECT_FALSE(roll->isLit());
}

TEST_F(Window, OnlyALeftDragOnTheFeltMovesTheWindow) {
    window.move(100, 100);
    const QPoint start = window.pos();
    auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButton button,
                       Qt::MouseButtons held) {
        QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
        QCoreApplication::sendPostedEvents(&window);  // the window follows a drag right after
    };
    send(QEvent::MouseButtonPress, {760, 250}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, {790, 260}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(window.pos(), start);
    send(QEvent::MouseButtonPress, {760, 250}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {790, 240}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.pos(), start + QPoint(30, -10));
    send(QEvent::MouseMove, {790, 240}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(window.pos(), start + QPoint(30, -10));

    // The grab point is taken in whole twips, halves to the even neighbour: 1507.5 and 2002.5
    // twips are held as 1508 and 2002, so a move to (1807.5, 1702.5) shifts by 299.5 and -299.5
    // twips, which round to 300 and -300, that is 20 and -20 pixels.
    const QPoint before = window.pos();
    send(QEvent::MouseButtonPress, {100.5, 133.5}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {120.5, 113.5}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.pos(), before + QPoint(20, -20));

    // A click on the felt whose release arrives with the next move: the toolkit hands over a
    // move there with the button held, then the release, before anything else runs.
    const QPoint clicked = window.pos();
    send(QEvent::MouseButtonPress, {760, 250}, Qt::LeftButton, Qt::LeftButton);
    for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonRelease}) {
        const bool move = type == QEvent::MouseMove;
        QMouseEvent event(type, QPointF(120, 119), window.mapToGlobal(QPointF(120, 119)),
                          move ? Qt::NoButton : Qt::LeftButton,
                          move ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &event);
    }
    QCoreApplication::sendPostedEvents(&window);
    EXPECT_EQ(window.pos(), clicked);
}

// A click is a press and a release of the left button on the control. A release after the pointer
// was dragged off does not click; a release reported off the control with nothing but the
// toolkit's own move at the release's time (how a release arrives when it reached the program
// together with the next move) still does.
TEST_F(Window, AClickIsAPressAndAReleaseOnTheControl) {
    struct Step {
        QEvent::Type type;
        QPointF at;
        quint64 time;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool clicks;
    };
    const QPointF in{10, 10};
    const QPointF off{36, 241};
    const Case cases[] = {
        {"press and release on it",
         {{QEvent::MouseButtonPress, in, 100}, {QEvent::MouseButtonRelease, in, 101}},
         true},
        {"dragged off, released off",
         {{QEvent::MouseButtonPress, in, 100},
          {QEvent::MouseMove, off, 120},
          {QEvent::MouseButtonRelease, off, 130}},
         false},
        {"dragged off and back",
         {{QEvent::MouseButtonPress, in, 100},
          {QEvent::MouseMove, off, 120},
          {QEvent::MouseMove, in, 125},
          {QEvent::MouseButtonRelease, in, 130}},
         true},
        {"release reported at the next move's spot",
         {{QEvent::MouseButtonPress, in, 100},
          {QEvent::MouseMove, off, 101},
          {QEvent::MouseButtonRelease, off, 101}},
         true},
        {"a release without a press", {{QEvent::MouseButtonRelease, in, 101}}, false},
    };
    auto* spot = control<BoardControl>("minimiseSpot");
    for (const Case& c : cases) {
        int clicks = 0;
        const auto connection =
            QObject::connect(spot, &BoardControl::clicked, [&clicks] { ++clicks; });
        for (const Step& step : c.steps) {
            const bool held = step.type != QEvent::MouseButtonRelease;
            const Qt::MouseButton button =
                step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(step.type, step.at, spot->mapToGlobal(step.at), button,
                              held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            event.setTimestamp(step.time);
            QApplication::sendEvent(spot, &event);
        }
        QObject::disconnect(connection);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
    }
}

// The toolkit passes over a move to the spot where a release was reported, or where the pointer
// went while a question was open; the release, and the question closing, then show the board where
// the pointer is.
TEST_F(Window, AReleaseShowsWhereThePointerWent) {
    auto* roll = control<HoverButton>("rollButton");
    auto send = [](QWidget* to, QEvent::Type type, QPointF at) {
        const bool press = type == QEvent::MouseButtonPress;
        QMouseEvent event(type, at, to->mapToGlobal(at), Qt::LeftButton,
                          press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    };
    roll->setLit(true);
    const QPointF felt = roll->mapFrom(&window, QPoint(760, 250));
    send(roll, QEvent::MouseButtonPress, {30, 30});
    send(roll, QEvent::MouseButtonRelease, felt);
    EXPECT_FALSE(roll->isLit()) << "released over the felt";

    send(&window, QEvent::MouseButtonPress, {760, 250});
    send(&window, QEvent::MouseButtonRelease, roll->geometry().center());
    EXPECT_TRUE(roll->isLit()) << "released over Roll";

    // A question closes with the pointer moved onto the felt meanwhile.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(window.mapToGlobal(QPoint(760, 250)));
    QEvent unblocked(QEvent::WindowUnblocked);
    QApplication::sendEvent(&window, &unblocked);
    EXPECT_FALSE(roll->isLit()) << "a question closed over the felt";
}

TEST(FeltDrag, TheGrabbedPointStaysUnderThePointerWhileTheButtonIsDown) {
    struct Case {
        const char* what;
        QPoint windowNow;
        QPointF at;  // the move, in the window as it stood when the move was reported
        QPointF global;
        bool buttonDown;
        std::optional<QPoint> to;
    };
    const Case cases[] = {
        {"a move", {100, 100}, {15, 12}, {115, 112}, true, QPoint(105, 102)},
        // The window already followed an earlier move that this one was reported before.
        {"a move older than the window's place",
         {105, 102},
         {20, 12},
         {120, 112},
         true,
         QPoint(110, 102)},
        {"the button came up before the window followed",
         {100, 100},
         {15, 12},
         {115, 112},
         false,
         std::nullopt},
    };
    for (const Case& c : cases) {
        FeltDrag drag;
        drag.press({10, 10});
        EXPECT_TRUE(drag.move(c.at, c.global)) << c.what;
        EXPECT_EQ(drag.follow(c.windowNow, c.buttonDown), c.to) << c.what;
        EXPECT_FALSE(drag.hasMoveToFollow()) << c.what;
    }
}

TEST(FeltDrag, TheWindowFollowsOnlyTheLatestMoveAndNeverAfterTheRelease) {
    FeltDrag drag;
    drag.press({10, 10});
    EXPECT_TRUE(drag.move({12, 10}, {112, 110}));
    EXPECT_FALSE(drag.move({30, 14}, {130, 114}));  // already waiting to be followed
    EXPECT_EQ(drag.follow({100, 100}, true), QPoint(120, 104));
    EXPECT_EQ(drag.follow({120, 104}, true), std::nullopt);  // nothing new to follow

    // A click on the felt: the release comes before the window would follow its move.
    drag.press({10, 10});
    EXPECT_TRUE(drag.move({40, 40}, {160, 144}));
    drag.release();
    EXPECT_FALSE(drag.hasMoveToFollow());
    EXPECT_EQ(drag.follow({120, 104}, true), std::nullopt);
}

// A press and a release of the left button on a control, given as the toolkit reports them.
TEST(ControlClick, OnlyALeftPressAndReleaseNotDraggedOffBeforehandClicks) {
    struct Step {
        enum { Press, Move, Release } kind;
        bool left;
        bool onControl;
        uint64_t time;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;  // the last is the release
        bool clicks;
    };
    using S = Step;
    const Case cases[] = {
        {"press and release on it",
         {{S::Press, true, true, 10}, {S::Release, true, true, 20}},
         true},
        {"the right button", {{S::Press, false, true, 10}, {S::Release, false, true, 20}}, false},
        {"the right pressed, the left released",
         {{S::Press, false, true, 10}, {S::Release, true, true, 20}},
         false},
        {"a release with no press before it", {{S::Release, true, true, 20}}, false},
        {"dragged off and released there",
         {{S::Press, true, true, 10}, {S::Move, true, false, 15}, {S::Release, true, false, 20}},
         false},
        {"dragged off and back on",
         {{S::Press, true, true, 10},
          {S::Move, true, false, 15},
          {S::Move, true, true, 18},
          {S::Release, true, true, 20}},
         true},
        // The X server reported the release where the next move went: the toolkit's move there
        // carries the release's own time.
        {"released where the next move went",
         {{S::Press, true, true, 10}, {S::Move, true, false, 20}, {S::Release, true, false, 20}},
         true},
        {"released off without a move there",
         {{S::Press, true, true, 10}, {S::Release, true, false, 20}},
         true},
    };
    for (const Case& c : cases) {
        ControlClick click;
        bool clicked = false;
        for (const Step& step : c.steps) {
            switch (step.kind) {
                case Step::Press:
                    click.press(step.left);
                    break;
                case Step::Move:
                    click.moveWithLeftHeld(step.onControl, step.time);
                    break;
                case Step::Release:
                    clicked = click.release(step.left, step.onControl, step.time);
                    break;
            }
        }
        EXPECT_EQ(clicked, c.clicks) << c.what;
    }
}

}  // namespace
}  // namespace quibbix
