#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include "assets/SkinAssets.h"
#include "window/PngReader.h"

namespace quibbix {
namespace {

// The game's own PNG reader gives every picture of the skin, at 1x and 2x, as Qt's reader does:
// the same pixels in the same format.
TEST(PngReader, ReadsEveryPictureAsQtDoes) {
    for (const char* resource : skin::AllPictures) {
        QString path = QString::fromLatin1(resource);
        for (const QString& drawing : {path, path.insert(path.lastIndexOf('.'), "@2x")}) {
            QFile file(drawing);
            if (!file.open(QIODevice::ReadOnly)) {
                continue;  // not every picture has a 2x drawing
            }
            SCOPED_TRACE(drawing.toStdString());
            const QByteArray png = file.readAll();
            const QImage ours = readPng(png);
            const QImage qts = QImage::fromData(png, "PNG");
            ASSERT_FALSE(qts.isNull());
            EXPECT_EQ(ours.format(), qts.format());
            EXPECT_TRUE(ours == qts) << "the pixels differ";
        }
    }
}

// Pictures of 16 bits a sample are sRGB as Qt reads them; libpng, left alone, takes them for
// linear light and brightens them on the way to 8 bits (found by fuzzing).
TEST(PngReader, ReadsSixteenBitPicturesAsQtDoes) {
    const struct {
        const char* what;
        QImage::Format format;
    } cases[] = {
        {"RGB", QImage::Format_RGBX64},
        {"RGB with alpha", QImage::Format_RGBA64},
        {"grey", QImage::Format_Grayscale16},
    };
    for (const auto& c : cases) {
        QImage drawn(2, 2, c.format);
        drawn.setPixelColor(0, 0, QColor::fromRgba64(0x0102, 0x0304, 0x0506, 0xffff));
        drawn.setPixelColor(1, 0, QColor::fromRgba64(0x8000, 0x4000, 0x2000, 0x9000));
        drawn.setPixelColor(0, 1, QColor::fromRgba64(0xffff, 0xfffe, 0x7fff, 0x0100));
        drawn.setPixelColor(1, 1, QColor::fromRgba64(0x1234, 0xabcd, 0xfedc, 0xffff));
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(drawn.save(&buffer, "PNG")) << c.what;
        const QImage ours = readPng(png);
        ASSERT_FALSE(ours.isNull()) << c.what;
        const QImage qts = QImage::fromData(png, "PNG").convertToFormat(ours.format());
        EXPECT_TRUE(ours == qts) << c.what << ": the pixels differ";
    }
}

// A damaged header may claim any size; as Qt's reader does, ours refuses a picture beyond the
// allocation limit rather than ask for its memory (found by fuzzing: a header claiming 17 GB).
TEST(PngReader, RefusesAPictureBeyondTheAllocationLimit) {
    QImage drawn(1024, 1024, QImage::Format_RGB32);  // 4 MB once read
    drawn.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(drawn.save(&buffer, "PNG"));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(3);
    EXPECT_TRUE(readPng(png).isNull()) << "read beyond a limit of 3 MB";
    QImageReader::setAllocationLimit(5);
    EXPECT_FALSE(readPng(png).isNull()) << "refused within a limit of 5 MB";
    QImageReader::setAllocationLimit(limit);
}

TEST(PngReader, RefusesWhatIsNoWholePng) {
    QFile file(QString::fromLatin1(skin::DieFace(3)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"nothing", {}},
        {"not a PNG", "GIF89a and then some"},
        {"cut short in its pixels", png.left(png.size() / 2)},
        {"only its header", png.left(33)},
        // libpng would first ask for the 2 GB the chunk claims (found by fuzzing).
        {"a text chunk longer than the file",
         png.left(33) + QByteArray::fromHex("7fff0000") + "tEXt"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(readPng(c.data).isNull()) << c.what;
    }
}

}  // namespace
}  // namespace quibbix
