#include <gtest/gtest.h>

#include <QApplication>

#include "window/EnglishPlurals.h"

int main(int argc, char** argv) {
    // No display needed: the window is checked off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // As the program does, whatever the test's language.
    const quibbix::EnglishPlurals english;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
