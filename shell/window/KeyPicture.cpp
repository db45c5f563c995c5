// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/KeyPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

#include "base/PngPicture.h"

namespace tabulo {
namespace {

// The strokes of every key picture, written by tools/draw-pictures.py beside
// the PNGs it draws from them; read only when a zoom or a desktop scale asks
// for a size that has no PNG.
const QJsonObject& StrokeTable()
{
    static const QJsonObject table = [] {
        QFile file(QStringLiteral(":/pictures/strokes.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return table;
}

QSize DeviceSize(QSize logical, qreal ratio)
{
    return QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                 static_cast<int>(std::lround(logical.height() * ratio)));
}

// The PNG drawn for `device` pixels, "NAME@2x.png" for twice the design.
QString PngFor(const QString& path, QSize design, QSize device)
{
    if (device == design)
        return path;
    const int times = device.width() / design.width();
    if (times < 2 || device != design * times)
        return QString();
    QString denser = path;
    denser.insert(path.size() - 4, QStringLiteral("@%1x").arg(times));
    return denser;
}

}  // namespace

KeyPicture::KeyPicture(const QString& path, QSize design) : m_path(path), m_design(design) {}

const QPixmap& KeyPicture::At(Zoom zoom, qreal ratio, const QColor& colour)
{
    const QSize device = DeviceSize(Size(zoom), ratio);
    // The same pixels may stand for another zoom at another desktop scale.
    if (m_pixmap.size() != device || m_pixmap.devicePixelRatio() != ratio ||
        m_colour != colour) {
        m_pixmap = Make(device, ratio * zoom.Percent() / 100.0);
        if (colour.isValid()) {
            // The strokes' coverage kept, only their colour changed.
            QPainter painter(&m_pixmap);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(m_pixmap.rect(), colour);
        }
        m_pixmap.setDevicePixelRatio(ratio);
        m_colour = colour;
    }
    return m_pixmap;
}

QPixmap KeyPicture::Make(QSize device, qreal scale) const
{
    const QString png = PngFor(m_path, m_design, device);
    if (!png.isEmpty() && QFile::exists(png)) {
        const QImage image = ReadPng(png);
        if (image.size() == device)
            return QPixmap::fromImage(image);
    }
    return QPixmap::fromImage(DrawnKeyPicture(m_path, device, scale));
}

QImage DrawnKeyPicture(const QString& path, QSize device, qreal scale)
{
    const QJsonObject picture = StrokeTable().value(QFileInfo(path).baseName()).toObject();
    if (picture.isEmpty())
        return QImage();
    const QJsonArray colour = picture.value(QLatin1String("colour")).toArray();
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // Round ends and joins: the PNGs cover every point within half the pen
    // of a stroke.
    painter.setPen(QPen(QColor(colour.at(0).toInt(), colour.at(1).toInt(), colour.at(2).toInt()),
                        picture.value(QLatin1String("pen")).toDouble(), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    for (const QJsonValue& line : picture.value(QLatin1String("strokes")).toArray()) {
        QPolygonF points;
        for (const QJsonValue& point : line.toArray())
            points << QPointF(point.toArray().at(0).toDouble(), point.toArray().at(1).toDouble());
        painter.drawPolyline(points);
    }
    return image;
}

}  // namespace tabulo
