// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TapeWindow.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

#include "base/ErrorReport.h"
#include "base/ProgramFont.h"
#include "base/ScreenPlace.h"
#include "dialogs/TapePaper.h"

namespace tabulo {
namespace {

// The text's pixel size at 100 %, and the window's first height: about
// twenty lines.
constexpr int FontPixels = 12;
constexpr int FirstHeight = 300;
// A few characters of a line and a few lines, with the scroll bar: less
// would hide what the window is for.
constexpr QSize MinimumSize(120, 90);
// How long after a move to follow the main window the window manager's
// reports of earlier places may still come, in milliseconds.
constexpr qint64 FollowSettle = 500;

// The tape's text, copied as plain text alone: a spreadsheet or an editor
// pasting it gets the lines, not a formatted fragment.
class PlainTapeText : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(textCursor().selection().toPlainText());
        return data;
    }

    // The text's size follows the main window's zoom steps alone: Ctrl with
    // the wheel, with which Qt zooms a read-only text, does nothing here.
    void wheelEvent(QWheelEvent* event) override
    {
        if (event->modifiers() & Qt::ControlModifier)
            event->accept();
        else
            QPlainTextEdit::wheelEvent(event);
    }
};

// A result's line set apart, or a step's as the others.
void SetLineFormat(QTextBlock block, bool result)
{
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(result ? QFont::Bold : QFont::Normal);
    cursor.mergeCharFormat(format);
}

}  // namespace

TapeWindow::TapeWindow(Tape& tape, const TapeKeys& keys, Zoom zoom)
    : QWidget(nullptr, Qt::Window), m_tape(tape), m_keys(keys)
{
    setObjectName(QLatin1String(TapeName));
    const QString title = tr(TapeName);
    setWindowTitle(title);
    setAccessibleName(title);
    // Only the main window's close ends the program; opening the tape
    // leaves the focus, and the calculation, where they are.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_text = new PlainTapeText(this);
    m_text->setObjectName(QStringLiteral("TapeText"));
    m_text->setAccessibleName(title);
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setMaximumBlockCount(static_cast<int>(Tape::LineLimit));
    SetZoom(zoom);
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    m_text->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    setFocusProxy(m_text);
    setMinimumSize(MinimumSize);
    resize(FirstSize(zoom));

    QScrollBar* bar = m_text->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { m_followNewest = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (m_followNewest)
            bar->setValue(maximum);
    });
    auto* hide = new QShortcut(keys.Switch, this);
    connect(hide, &QShortcut::activated, this, [this] { Guard([this] { close(); }); });
    for (const auto& [key, click] : {std::pair(keys.SaveAs, &TapeWindow::SaveAsClick),
                                     std::pair(keys.Print, &TapeWindow::PrintClick)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, click = click] { Guard([&] { (this->*click)(); }); });
    }

    LinesReset();
    m_tape.SetView(this);
}

TapeWindow::~TapeWindow()
{
    m_tape.SetView(nullptr);
}

void TapeWindow::SetZoom(Zoom zoom)
{
    m_zoom = zoom;
    // Digits of one width, so that the numbers of a column line up.
    m_text->setFont(ProgramMonospaceFont(zoom.FontPixels(FontPixels), false));
}

QSize TapeWindow::FirstSize(Zoom zoom) const
{
    // A whole line of columns beside the scroll bar, so that the longest
    // number never wraps.
    const QFontMetrics metrics(ProgramMonospaceFont(zoom.FontPixels(FontPixels), true));
    const int margins = 2 * (static_cast<int>(m_text->document()->documentMargin()) +
                             m_text->frameWidth()) +
                        m_text->verticalScrollBar()->sizeHint().width();
    return QSize(metrics.horizontalAdvance(QString(PaperWidth + 1, QLatin1Char('0'))) + margins,
                 zoom.Length(FirstHeight));
}

void TapeWindow::ShowBeside(const QWidget& mainWindow)
{
    const QRect mainFrame = mainWindow.frameGeometry();
    m_mainWindow = &mainWindow;
    if (!m_placed) {
        m_placed = true;
        m_beside = mainFrame;
        m_besideScreen = mainWindow.screen() ? mainWindow.screen()->availableGeometry() : QRect();
    } else {
        m_beside.reset();
    }
    // This window's frame is not known before it is shown; the main
    // window's is the best guess, and the same choice is made again once
    // the frame is known.
    m_asked = Place();
    FitFrame(mainFrame.size() - mainWindow.size());
    m_framePending = true;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

void TapeWindow::FitFrame(const QSize& frame)
{
    QRect place;
    if (m_beside) {
        const QRect beside = PlaceBeside(*m_beside, m_asked.size() + frame,
                                         minimumSize() + frame, m_besideScreen, Gap());
        place = QRect(beside.topLeft(), beside.size() - frame);
    } else {
        // A stored place, or one left on a screen unplugged since, by the
        // main window's rules, at a size the screen holds.
        place = StoredPlaceOnScreens(m_asked, frame, minimumSize(), AvailableAreas());
    }
    if (place.topLeft() != pos())
        move(place.topLeft());
    if (place.size() != size())
        resize(place.size());
    Redock(QRect(place.topLeft(), place.size() + frame));
}

void TapeWindow::Redock(const QRect& frame)
{
    m_docking.reset();
    if (m_mainWindow)
        m_docking = DockedBeside(m_mainWindow->frameGeometry(), frame, Gap());
}

void TapeWindow::FollowMainWindow()
{
    if (!m_docking || !m_mainWindow || !IsShown())
        return;
    const QSize frame = frameGeometry().size() - size();
    const QScreen* screen = m_mainWindow->screen();
    const QRect place =
        FollowBeside(m_mainWindow->frameGeometry(), *m_docking, frameGeometry().size(),
                     minimumSize() + frame, screen ? screen->availableGeometry() : QRect(), Gap());
    if (place.topLeft() != pos()) {
        m_followedTo = place.topLeft();
        m_followClock.start();
        move(place.topLeft());
    }
    if (place.size() - frame != size())
        resize(place.size() - frame);
    Redock(place);
}

void TapeWindow::moveEvent(QMoveEvent* event)
{
    Guard([this] {
        const QSize frame = frameGeometry().size() - size();
        if (m_framePending && !frame.isNull()) {
            m_framePending = false;
            FitFrame(frame);
            // Beside the main window only at the first showing: after it,
            // the place is the user's.
            m_beside.reset();
            return;
        }
        // Its own moves after the main window's keep the docking, and so do
        // the window manager's late reports of the places on the way; any
        // other move is the user's, and docks it where it ends edge to edge.
        if (m_followedTo && (m_followedTo == pos() || m_followClock.elapsed() < FollowSettle)) {
            if (m_followedTo == pos())
                m_followedTo.reset();
            return;
        }
        m_followedTo.reset();
        if (IsShown())
            Redock(frameGeometry());
    });
    QWidget::moveEvent(event);
}

bool TapeWindow::IsShown() const
{
    return isVisible() && !isMinimized();
}

void TapeWindow::SetPlace(const QRect& place)
{
    m_placed = true;
    m_beside.reset();
    move(place.topLeft());
    resize(place.size());
}

void TapeWindow::CopyClick()
{
    m_text->copy();
}

void TapeWindow::SelectAllClick()
{
    m_text->selectAll();
}

void TapeWindow::ClearTapeClick()
{
    m_tape.Clear();
}

bool TapeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text->viewport() && event->type() == QEvent::ContextMenu) {
        Guard([&] { PopupMenu(static_cast<QContextMenuEvent*>(event)->globalPos()); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TapeWindow::PopupMenu(const QPoint& globalPosition)
{
    QMenu menu(this);
    const auto entry = [&](const char* caption, void (TapeWindow::*handler)()) {
        return menu.addAction(tr(caption), this,
                              [this, handler] { Guard([&] { (this->*handler)(); }); });
    };
    QAction* copy = entry(QT_TR_NOOP("Copy"), &TapeWindow::CopyClick);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(m_text->textCursor().hasSelection());
    entry(QT_TR_NOOP("Select All"), &TapeWindow::SelectAllClick)
        ->setShortcut(QKeySequence::SelectAll);
    menu.addSeparator();
    entry(QT_TR_NOOP("Save As…"), &TapeWindow::SaveAsClick)->setShortcut(m_keys.SaveAs);
    entry(QT_TR_NOOP("Print…"), &TapeWindow::PrintClick)->setShortcut(m_keys.Print);
    menu.addSeparator();
    entry(QT_TR_NOOP("Clear Tape"), &TapeWindow::ClearTapeClick);
    menu.exec(globalPosition);
}

void TapeWindow::LineAdded(const std::string& line)
{
    const PaperLine shown = ShownLine(line);
    m_text->appendPlainText(shown.Text);
    SetLineFormat(m_text->document()->lastBlock(), shown.Result);
}

void TapeWindow::LineChanged(std::size_t fromEnd, const std::string& line)
{
    const int number = m_text->blockCount() - 1 - static_cast<int>(fromEnd);
    const PaperLine shown = ShownLine(line);
    QTextCursor cursor(m_text->document()->findBlockByNumber(number));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(shown.Text);
    SetLineFormat(cursor.block(), shown.Result);
}

void TapeWindow::LinesReset()
{
    QStringList texts;
    std::vector<bool> results;
    for (const std::string& line : m_tape.Lines()) {
        const PaperLine shown = ShownLine(line);
        texts << shown.Text;
        results.push_back(shown.Result);
    }
    m_text->setPlainText(texts.join(QLatin1Char('\n')));
    QTextBlock block = m_text->document()->firstBlock();
    for (const bool result : results) {
        if (result)
            SetLineFormat(block, true);
        block = block.next();
    }
    m_followNewest = true;
    m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
}

}  // namespace tabulo
