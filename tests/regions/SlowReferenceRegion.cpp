/*
 * Builds the region of a picture's pixels that differ from a key colour, scanning row by row. Each
 * run of non-key pixels becomes a one-pixel-high rectangle, and the runs are joined into a single
 * QRegion. The scan covers the size given in twips, not the picture's own size.
 */
#include "tests/regions/SlowReferenceRegion.h"

#include "ports/Twips.h"
#include "window/RegionFromPicture.h"

namespace quibbix {

namespace {

// Coordinates outside the picture read as -1. When the twips size reaches past the picture, those
// pixels differ from any key of 1 or more and join the region.
int32_t ReadPixel(const QImage& picture, int x, int y) {
    if (!picture.valid(x, y)) {
        return -1;
    }
    return colourValue(picture.pixel(x, y));
}

}  // namespace

QRegion slowReferenceRegion(const QImage& picture, int32_t widthTwips, int32_t heightTwips,
                            int32_t& keyColour) {
    // keyColour is passed in and out. A value below 1 is replaced by the top-left pixel's colour,
    // and that colour is handed back to the caller.
    if (keyColour < 1) {
        keyColour = ReadPixel(picture, 0, 0);
    }
    const int rows = pixelsFromTwips(heightTwips);
    const int columns = pixelsFromTwips(widthTwips);

    QRegion result;
    for (int y = 0; y < rows; ++y) {
        int x = 0;
        while (x < columns) {
            while (x < columns && ReadPixel(picture, x, y) == keyColour) {
                ++x;
            }
            // A row that ends in key pixels adds no rectangle for its tail.
            if (x == columns) {
                break;
            }
            const int start = x;
            while (x < columns && ReadPixel(picture, x, y) != keyColour) {
                ++x;
            }
            // For a row reading key, key, A, A, key: start is 2, x stops at 4, so the rectangle is
            // (2, y, 2, 1).
            result = result.united(QRect(start, y, x - start, 1));
        }
    }
    return result;
}

}  // namespace quibbix
