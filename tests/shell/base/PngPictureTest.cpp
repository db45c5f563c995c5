// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "base/PngPicture.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace tabulo {
namespace {

QImage Drawn(const QIcon& icon, QSize size)
{
    return icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whatever QIcon's own loading of a file gives, in sizes and pixels.
TEST(PngPictureTest, GivesWhatQIconsOwnLoadingGives)
{
    InitPictures();
    int pictures = 0;
    QDirIterator files(QStringLiteral(":/pictures"), {QStringLiteral("*.png")}, QDir::Files);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1Char('@')))
            continue;  // added beside its picture, on a screen that wants it
        SCOPED_TRACE(path.toStdString());
        ++pictures;
        const QIcon expected(path);
        const QIcon picture = PngPicture(path);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.availableSizes(), expected.availableSizes());
        for (const QSize& size : expected.availableSizes())
            EXPECT_EQ(Drawn(picture, size), Drawn(expected, size));
    }
    EXPECT_GT(pictures, 0);
}

TEST(PngPictureTest, AMissingFileGivesNoPicture)
{
    EXPECT_TRUE(PngPicture(QStringLiteral(":/pictures/missing.png")).isNull());
    QIcon icon;
    AddPngPicture(icon, QStringLiteral(":/pictures/missing.png"));
    EXPECT_TRUE(icon.isNull());
}

}  // namespace
}  // namespace tabulo
