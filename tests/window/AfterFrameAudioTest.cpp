/*
 * Checks that AfterFrameAudioOutput holds a sound back until the event loop runs, and then hands
 * it on after any paint pending in that pass. This holds whether the repaint was asked for before
 * or after the sound. A recording widget and a recording output write into one shared log, so the
 * order of paints and plays can be read from it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/QtServices.h"

namespace quibbix {
namespace {

// What happened, in order: paints of a widget and sounds handed to the output.
using Happenings = std::vector<std::string>;

class RecordedOutput : public AudioOutput {
  public:
    explicit RecordedOutput(Happenings& log) : log_(log) {}
    void playFile(const std::string& path) override { log_.push_back("play " + path); }

  private:
    // Held by reference. In the test the log is declared before both recorders, so it outlives
    // them.
    Happenings& log_;
};

class RecordedWidget : public QWidget {
  public:
    explicit RecordedWidget(Happenings& log) : log_(log) {}

  protected:
    void paintEvent(QPaintEvent*) override { log_.push_back("paint"); }

  private:
    Happenings& log_;
};

TEST(AfterFrameAudioOutput, ASoundFollowsTheFrameOfTheSameInput) {
    const struct {
        const char* input;
        bool repaintBefore;
        bool repaintAfter;
        Happenings expected;
    } cases[] = {
        {"a roll: the sound, then the dice", false, true, {"paint", "play roll.wav"}},
        {"a hold: the die, then the sound", true, false, {"paint", "play roll.wav"}},
        {"nothing to paint", false, false, {"play roll.wav"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Happenings log;
        RecordedWidget widget(log);
        widget.resize(40, 40);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
        // Flushes the paints from showing the window, and the clear below drops them. The log then
        // holds only what this case causes.
        QCoreApplication::processEvents();
        log.clear();
        RecordedOutput output(log);
        AfterFrameAudioOutput afterFrame(output);

        if (c.repaintBefore) {
            widget.update();
        }
        afterFrame.playFile("roll.wav");
        if (c.repaintAfter) {
            widget.update();
        }
        // update() only schedules a paint, so neither the paint nor the sound may appear yet.
        EXPECT_TRUE(log.empty()) << "handed on before the event loop ran";
        QCoreApplication::processEvents();
        // In each case the play comes last. With no update asked for, the play is all the log
        // holds.
        EXPECT_EQ(log, c.expected);
    }
}

}  // namespace
}  // namespace quibbix
