// SPDX-License-Identifier: GPL-3.0-or-later
// The classic scheme as it was before there were other schemes: the
// screenshot tool's pictures of both layouts at 100 % and 200 %, pixel for
// pixel the same as those it drew then (tests/shell/window/classic).
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tabulo {
namespace {

TEST(ClassicPicturesTest, TheClassicSchemeDrawsTheSamePixelsAsBefore)
{
    for (const char* zoom : {"100", "200"}) {
        QTemporaryDir folder;
        QProcess tool;
        tool.start(QStringLiteral(SCREENSHOTS), {folder.path(), QLatin1String(zoom)});
        ASSERT_TRUE(tool.waitForFinished(30000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        for (const char* layout : {"compact", "extended"}) {
            SCOPED_TRACE(std::string(layout) + " at " + zoom + " %");
            const QImage drawn = QImage(folder.filePath(QLatin1String(layout) + ".png"))
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage before =
                QImage(QStringLiteral(CLASSIC_PICTURES "/%1-%2.png").arg(layout, zoom))
                    .convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(before.isNull());
            EXPECT_EQ(drawn, before);
        }
    }
}

}  // namespace
}  // namespace tabulo
