// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace tabulo {

// The program's own PNG pictures, decoded by Qt's built-in PNG reader alone.
// QIcon's own loading first offers every file to each image format plugin
// installed (GIF, ICO, JPEG...), loading them all, a tenth of the work of a
// start. As QIcon::addFile does, the picture for a screen of twice the
// density ("NAME@2x.png") is added beside it when the screen has one.
void AddPngPicture(QIcon& icon, const QString& path);
// One file; a null image when it is missing or unreadable.
QImage ReadPng(const QString& path);
QIcon PngPicture(const QString& path);

}  // namespace tabulo
