/*
 * Builds a calculator key from its KeySpec and paints it. The caption keeps its '&' marker:
 * ShownCaption strips it for measuring and for the accessible name, while Accelerator reads the
 * letter after it. Painting fills the background, has DrawFrame draw the edge, then centres the
 * picture or caption by FaceRect inside ContentRect. A subclass such as TSpeedButton supplies the
 * frame and content area, and can draw the frame with DrawBevel.
 */
#include "TKeyButton.h"

#include <QPainter>

#include "Bevel.h"
#include "EngineText.h"
#include "ErrorReport.h"

namespace tabulo {
namespace {

constexpr QSize PictureSize(18, 10);

}  // namespace

TKeyButton::TKeyButton(const KeySpec& spec, QWidget* parent)
    : QAbstractButton(parent), m_spec(spec), m_caption(FromCp1252(spec.Caption))
{
    setObjectName(QLatin1String(spec.ObjectName));
    setGeometry(spec.Left, spec.Top, spec.Width, spec.Height);
    setFont(KeyCaptionFont());
    if (spec.Picture)
        m_picture = QIcon(QLatin1String(spec.Picture));
    setAccessibleName(spec.AccessibleName ? QLatin1String(spec.AccessibleName) : ShownCaption());
}

void TKeyButton::SetCaption(const QString& caption)
{
    m_caption = caption;
    // An accessible name given by the spec outlasts caption changes; otherwise the name follows
    // the new caption.
    if (!m_spec.AccessibleName)
        setAccessibleName(ShownCaption());
    update();
}

QString TKeyButton::ShownCaption() const
{
    QString shown = m_caption;
    // Only the first '&' goes, so "A&&B" is shown as "A&B".
    const int amp = shown.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        shown.remove(amp, 1);
    return shown;
}

QChar TKeyButton::Accelerator() const
{
    const int amp = m_caption.indexOf(QLatin1Char('&'));
    // A missing or trailing '&' gives a null QChar; "&Sin" gives 's'.
    if (amp < 0 || amp + 1 >= m_caption.size())
        return QChar();
    return m_caption.at(amp + 1).toLower();
}

QRect TKeyButton::FaceRect() const
{
    const QSize size = m_picture.isNull()
        ? QSize(fontMetrics().horizontalAdvance(ShownCaption()), fontMetrics().height())
        : PictureSize;
    const QRect content = ContentRect();
    // An 18-pixel picture in a content area 32 pixels wide starts 7 pixels in. A caption wider
    // than the area gets a negative offset and sticks out on both sides, which TextDontClip lets
    // show.
    return QRect(content.left() + (content.width() - size.width()) / 2,
                 content.top() + (content.height() - size.height()) / 2, size.width(),
                 size.height());
}

QSize TKeyButton::sizeHint() const
{
    return QSize(m_spec.Width, m_spec.Height);
}

void TKeyButton::paintEvent(QPaintEvent*)
{
    Guard([this] {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        DrawFrame(painter);
        QRect face = FaceRect();
        if (isDown())
            face.translate(1, 1);
        if (!m_picture.isNull()) {
            painter.drawPixmap(face, m_picture.pixmap(PictureSize, devicePixelRatioF()));
            return;
        }
        painter.setFont(font());
        painter.setPen(GroupColour(m_spec.Group));
        painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                         m_caption);
    });
}

void TKeyButton::DrawBevel(QPainter& painter, const QRect& outer) const
{
    const QPalette& colours = palette();
    const QColor light = colours.color(QPalette::Light);
    const QColor face = colours.color(QPalette::Button);
    const QColor dark = colours.color(QPalette::Dark);
    const QColor shadow = colours.color(QPalette::Shadow);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Swapping the light and dark edges makes the key look sunk while it is held down.
    if (isDown()) {
        DrawBevelRing(painter, outer, shadow, light);
        DrawBevelRing(painter, inner, dark, face);
    } else {
        DrawBevelRing(painter, outer, light, shadow);
        DrawBevelRing(painter, inner, face, dark);
    }
}

}  // namespace tabulo
