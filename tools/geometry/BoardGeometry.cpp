// Writes the board's places and sizes and the windows' titles, as the program itself has them, for
// the tests written in shell and Python: DIR/geometry.sh (sourced by tests/e2e/game.sh) and
// DIR/geometry.py (imported by the Python helpers). Every figure comes from the program's headers
// and pictures, converted to pixels the one way the window converts them, so no test keeps a copy
// of its own.
// Usage: quibbix_test_geometry DIR

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/SkinAssets.h"
#include "game/Box.h"
#include "game/Titles.h"
#include "table/DiceTable.h"
#include "window/Layout.h"

namespace {

using namespace quibbix;

struct Figure {
    std::string name;
    std::vector<int> values;
    std::string comment;
    std::string text;  // a text instead of numbers
};

int px(int32_t twips) {
    return pixelsFromTwips(twips);
}

// A control's pixels, corners inclusive, as the window places it.
std::vector<int> boxOf(const TwipsRect& rect) {
    const int left = px(rect.left);
    const int top = px(rect.top);
    return {left, top, left + px(rect.width) - 1, top + px(rect.height) - 1};
}

std::vector<int> middleOf(const std::vector<int>& box) {
    return {(box[0] + box[2]) / 2, (box[1] + box[3]) / 2};
}

// Where a box's digits are written: inside the frame lines that the window draws along its edges.
std::vector<int> insideFrame(int left, int top, int right, int bottom) {
    return {left + 2, top + 2, right - 2, bottom - 2};
}

std::vector<int> rgb(skin::Rgb colour) {
    return {colour.red, colour.green, colour.blue};
}

// The bounding box of what the window shows of a picture: every pixel but its key colour.
QRect shownPart(const char* picture, skin::Rgb key) {
    const QImage image = QImage(picture).convertToFormat(QImage::Format_RGB32);
    const QRgb keyColour = qRgb(key.red, key.green, key.blue);
    QRect shown;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] != keyColour) {
                shown |= QRect(x, y, 1, 1);
            }
        }
    }
    return shown;
}

std::vector<Figure> figures() {
    std::vector<Figure> all;
    const auto add = [&all](std::string name, std::vector<int> values, std::string comment = {}) {
        all.push_back({std::move(name), std::move(values), std::move(comment), {}});
    };
    add("GAME_W", {px(layout::WindowWidth)}, "The board: the window's size.");
    add("GAME_H", {px(layout::WindowHeight)});
    const QRect shape = shownPart(skin::Board, skin::BoardKey);
    add("GAME_SHAPE", {shape.width(), shape.height(), shape.x(), shape.y()},
        "Width, height, left and top of what the window shows of the board (its cut).");

    add("ROLL_BOX", boxOf(layout::RollButton),
        "Controls: x0 y0 x1 y1, corners included, and the middle, where a test clicks.");
    add("RESET_BOX", boxOf(layout::ResetButton));
    add("QUIT_BOX", boxOf(layout::QuitButton));
    add("MINIMISE_BOX", boxOf(layout::MinimiseSpot));
    add("CLOSE_BOX", boxOf(layout::CloseSpot));
    add("ROLL_AT", middleOf(boxOf(layout::RollButton)));
    add("RESET_AT", middleOf(boxOf(layout::ResetButton)));
    add("QUIT_AT", middleOf(boxOf(layout::QuitButton)));
    add("MINIMISE_AT", middleOf(boxOf(layout::MinimiseSpot)));
    add("CLOSE_AT", middleOf(boxOf(layout::CloseSpot)));
    // Under the close button and above Quit: right of the whole table, where no die ever lands.
    const std::vector<int> close = boxOf(layout::CloseSpot);
    const std::vector<int> quit = boxOf(layout::QuitButton);
    add("FELT_AT", {(close[0] + close[2]) / 2, (close[3] + quit[1]) / 2},
        "Plain felt: no control and never a die.");

    const QImage face(skin::DieFace(FaceCount));
    add("DIE_W", {face.width()}, "A die as its picture shows it.");
    add("DIE_H", {face.height()});
    std::vector<int> startX;
    std::vector<int> holderX;
    for (int die = 0; die < DieCount; ++die) {
        startX.push_back(px(StartLeft[die]));
        holderX.push_back(px(HolderSlotLeft[die]));
    }
    add("START_X", startX, "Each die's top-left in the start row and in each slot of the holder.");
    add("START_Y", {px(StartTop)});
    add("HOLDER_X", holderX);
    add("HOLDER_Y", {px(HolderTop)});
    add("TABLE_CORNER", {px(layout::TableCorner.left), px(layout::TableCorner.top)},
        "The top-left of the spots a roll draws from.");

    // The score boxes, top to bottom: the whole box, the middle (where a test clicks) and the
    // part right of the divider where the digits are written, four and two figures a box.
    const int divider = px(layout::DividerX);
    std::vector<int> boxes;
    std::vector<int> middles;
    std::vector<int> digits;
    for (const Box box : AllBoxes) {
        const std::vector<int> whole = boxOf(layout::scoreBox(box));
        const std::vector<int> middle = middleOf(whole);
        const std::vector<int> written = insideFrame(divider, whole[1], whole[2], whole[3]);
        boxes.insert(boxes.end(), whole.begin(), whole.end());
        middles.insert(middles.end(), middle.begin(), middle.end());
        digits.insert(digits.end(), written.begin(), written.end());
    }
    add("SCORE_BOXES", boxes, "The thirteen score boxes, top to bottom, x0 y0 x1 y1 each.");
    add("SCORE_AT", middles, "The middle of each, x y.");
    add("SCORE_DIGITS", digits, "Where each one's points are written, x0 y0 x1 y1.");
    add("DIVIDER_X", {divider}, "The line between the names and the scores.");
    const std::vector<int> bonus = boxOf(layout::BonusBox);
    const std::vector<int> total = boxOf(layout::TotalBox);
    add("BONUS_BOX", bonus, "The bonus and the total, x0 y0 x1 y1.");
    add("TOTAL_BOX", total);
    add("BONUS_DIGITS", insideFrame(divider, bonus[1], bonus[2], bonus[3]),
        "Where the bonus and the total are written, and the whole score column they end.");
    add("TOTAL_DIGITS", insideFrame(total[0], total[1], total[2], total[3]));
    add("CARD_COLUMN", insideFrame(divider, boxes[1], total[2], total[3]));

    add("FOCUS_GLOW_RGB", rgb(skin::FocusGlow), "The keyboard's focus mark: red, green, blue.");
    add("FOCUS_EDGE_RGB", rgb(skin::FocusEdge));
    const QImage noEntry(skin::NoEntry);
    add("NO_ENTRY_SIZE", {noEntry.width(), noEntry.height()},
        "The pointer shown where a click is refused: its size and hot spot.");
    add("NO_ENTRY_HOT_SPOT", {skin::NoEntryHotSpotX, skin::NoEntryHotSpotY});

    const auto title = [&all](std::string name, std::string text, std::string comment = {}) {
        all.push_back({std::move(name), {}, std::move(comment), std::move(text)});
    };
    title("GAME_TITLE", BoardTitle, "The titles of the board's window and of the question boxes.");
    title("SCORE_ZERO_TITLE", ScoreZeroTitle);
    title("RESET_TITLE", ResetTitle);
    title("QUIT_TITLE", QuitTitle);
    return all;
}

std::string joined(const std::vector<int>& values, const char* separator) {
    std::string text;
    for (const int value : values) {
        text += (text.empty() ? "" : separator) + std::to_string(value);
    }
    return text;
}

bool write(const std::string& path, const std::vector<Figure>& all, bool python) {
    std::ofstream out(path);
    out << "# Made by quibbix_test_geometry from the program's headers and pictures: do not "
           "edit.\n";
    for (const Figure& figure : all) {
        if (!figure.comment.empty()) {
            out << "# " << figure.comment << '\n';
        }
        if (figure.values.empty()) {
            // Single quotes hold a title as it stands in both languages ('!' included).
            out << figure.name << (python ? " = '" : "='") << figure.text << "'\n";
        } else if (figure.values.size() == 1) {
            out << figure.name << (python ? " = " : "=") << figure.values[0] << '\n';
        } else if (python) {
            out << figure.name << " = (" << joined(figure.values, ", ") << ")\n";
        } else {
            out << figure.name << "=(" << joined(figure.values, " ") << ")\n";
        }
    }
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quibbix_test_geometry DIR\n");
        return 2;
    }
    const std::vector<Figure> all = figures();
    const std::string dir = argv[1];
    if (!write(dir + "/geometry.sh", all, false) || !write(dir + "/geometry.py", all, true)) {
        std::fprintf(stderr, "quibbix_test_geometry: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
