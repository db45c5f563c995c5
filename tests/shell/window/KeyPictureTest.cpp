// SPDX-License-Identifier: GPL-3.0-or-later
// The key pictures drawn from their strokes, as at the sizes without a PNG,
// come out as the PNGs drawn from the same strokes do: the stroke table and
// the pictures are one drawing.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "window/KeyPicture.h"
#include "window/KeyTable.h"
#include "base/PngPicture.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace tabulo {
namespace {

constexpr QSize Design(18, 10);

TEST(KeyPictureTest, TheStrokesDrawWhatThePngsShow)
{
    InitPictures();
    int pictures = 0;
    for (const KeyRow& key : KeyTable()) {
        if (!key.Picture)
            continue;
        ++pictures;
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(std::string(key.Picture) + " at " + std::to_string(scale) + "x");
            const QString path = QLatin1String(key.Picture);
            const QImage png =
                ReadPng(scale == 1 ? path : QString(path).insert(path.size() - 4, "@2x"))
                    .convertToFormat(QImage::Format_ARGB32);
            const QImage drawn = DrawnKeyPicture(path, Design * scale, scale)
                                     .convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(drawn.size(), png.size());
            long difference = 0;
            int worst = 0;
            long ink = 0;
            for (int y = 0; y < png.height(); ++y) {
                for (int x = 0; x < png.width(); ++x) {
                    const int d = std::abs(qAlpha(drawn.pixel(x, y)) - qAlpha(png.pixel(x, y)));
                    difference += d;
                    worst = std::max(worst, d);
                    ink += qAlpha(png.pixel(x, y));
                    EXPECT_EQ(qBlue(drawn.pixel(x, y)), qAlpha(drawn.pixel(x, y)) ? 255 : 0);
                }
            }
            // Qt's rasteriser measures each pixel's cover, the script counts
            // 36 samples in it: the edges differ a little, nowhere by half,
            // and by a tenth of the ink in all (strokes moved by half a pixel
            // differ by half).
            EXPECT_LE(difference * 8, ink);
            EXPECT_LT(worst, 128);
        }
    }
    EXPECT_EQ(pictures, 6);
}

}  // namespace
}  // namespace tabulo
