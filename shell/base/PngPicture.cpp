// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PngPicture.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace tabulo {
namespace {

void AddPngFile(QIcon& icon, const QString& path)
{
    const QImage image = ReadPng(path);
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
}

}  // namespace

QImage ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    // With a format given and no guessing, no plugin is asked to read it.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void AddPngPicture(QIcon& icon, const QString& path)
{
    AddPngFile(icon, path);
    const QString denser = qt_findAtNxFile(path, qApp->devicePixelRatio());
    if (denser != path)
        AddPngFile(icon, denser);
}

QIcon PngPicture(const QString& path)
{
    QIcon icon;
    AddPngPicture(icon, path);
    return icon;
}

}  // namespace tabulo
