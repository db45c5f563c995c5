// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TInstructions.h"

#include "base/ErrorReport.h"
#include "base/ProgramFont.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QMoveEvent>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

// Resources of a static library are registered by hand, outside any namespace.
static void RegisterHelpText()
{
    Q_INIT_RESOURCE(instructions);
}

namespace tabulo {

namespace {

constexpr QPoint FirstPlace(166, 104);
constexpr QSize FirstOuterSize(557, 300);
constexpr int TextPixels = 12;

}  // namespace

QString TInstructions::HelpText()
{
    RegisterHelpText();
    QFile file(":/help/instructions.txt");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    // Translated a paragraph at a time, as the build marks them for lupdate;
    // without a catalogue each comes back as it is, and the text with it.
    // The last line's end belongs to no paragraph.
    const bool lineEnd = text.endsWith(QLatin1Char('\n'));
    if (lineEnd)
        text.chop(1);
    QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    for (QString& paragraph : paragraphs)
        paragraph = tr(paragraph.toUtf8().constData());
    return paragraphs.join(QStringLiteral("\n\n")) + (lineEnd ? QStringLiteral("\n") : QString());
}

TInstructions::TInstructions(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Instructions");
    setWindowTitle(tr("Tabulo Calculator Instructions"));
    // Only the main window's close ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName("Memo1");
    m_memo->setPlainText(HelpText());
    m_memo->setReadOnly(true);
    // Read-only, yet the keys still move through the text, select and copy it.
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetZoom(Zoom());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_memo);
    setFocusProxy(m_memo);

    // Without a frame yet, outer and inner size are the same; the first
    // showing corrects for the frame once the window manager has drawn one.
    move(FirstPlace);
    resize(FirstOuterSize);
}

void TInstructions::SetZoom(Zoom zoom)
{
    m_memo->setFont(ProgramFont(zoom.FontPixels(TextPixels), false));
}

void TInstructions::showEvent(QShowEvent* event)
{
    Guard([&] {
        QWidget::showEvent(event);
        if (m_shownBefore || event->spontaneous())
            return;
        m_shownBefore = true;
        m_fitPending = !FitOuterSize();
    });
}

void TInstructions::moveEvent(QMoveEvent* event)
{
    Guard([&] {
        QWidget::moveEvent(event);
        // The window manager frames a new window after it is shown and then
        // moves its inside down by the title bar: now the frame is known.
        if (m_fitPending)
            m_fitPending = !FitOuterSize();
    });
}

bool TInstructions::FitOuterSize()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return false;
    resize(FirstOuterSize.shrunkBy(frame));
    return true;
}

}  // namespace tabulo
