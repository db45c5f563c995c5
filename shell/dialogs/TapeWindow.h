// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <string>

#include "Action.h"
#include "Tape.h"
#include "base/ScreenPlace.h"
#include "base/Zoom.h"

class QPlainTextEdit;

namespace tabulo {

// The keys of the Tape window's own, the same as in the main window.
struct TapeKeys {
    QKeySequence Switch;  // hides it again, as it shows it in the main window
    QKeySequence SaveAs;
    QKeySequence Print;
};

// The Tape window: the tape's lines as a read-only text, modeless and
// resizable like the Instructions window. It follows the tape line by line,
// and keeps the newest line in sight unless the user scrolled up to read.
// Closing it only hides it.
class TapeWindow : public QWidget, private Tape::View {
    Q_OBJECT
public:
    // The text is drawn at `zoom` from the start.
    TapeWindow(Tape& tape, const TapeKeys& keys, Zoom zoom);
    ~TapeWindow() override;

    QPlainTextEdit* Text() const { return m_text; }
    // The text follows the main window's zoom; the window keeps its size.
    void SetZoom(Zoom zoom);

    // Shown without taking the focus from the window that has it, at the
    // place it was left, or beside `mainWindow` the first time; the place
    // lies on the screens, at a size they hold.
    void ShowBeside(const QWidget& mainWindow);
    // Shown on the screen now (not hidden, not minimised).
    bool IsShown() const;
    // While it stands beside the main window (where it opened, or where the
    // user put it edge to edge), it keeps that place as the main window
    // moves or changes its size; once moved away it stays where it is.
    void FollowMainWindow();

    // The place (of the frame) and the inner size, as kept between runs.
    QRect Place() const { return QRect(pos(), size()); }
    void SetPlace(const QRect& place);

    // The context menu's entries.
    void CopyClick();
    void SelectAllClick();
    void ClearTapeClick();
    void SaveAsClick() { emit Asked(Action::SaveTape); }
    void PrintClick() { emit Asked(Action::PrintTape); }

signals:
    // Save As… or Print… from its menu or its key: the keeper does them on
    // the whole tape.
    void Asked(tabulo::Action action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void LineAdded(const std::string& line) override;
    void LineChanged(std::size_t fromEnd, const std::string& line) override;
    void LinesReset() override;
    void PopupMenu(const QPoint& globalPosition);
    // The size it opens at the first time.
    QSize FirstSize(Zoom zoom) const;
    // The place and size asked for, fitted to the screens, or beside the
    // main window the first time, with a frame of that much more than the
    // window.
    void FitFrame(const QSize& frame);
    // Whether the frame now stands beside the main window's.
    void Redock(const QRect& frame);
    // Between its frame and the main window's: the zoom's.
    int Gap() const { return m_zoom.Length(BesideGap); }

    Tape& m_tape;
    QPlainTextEdit* m_text;
    bool m_placed = false;          // shown or given a place before
    std::optional<QRect> m_beside;  // the main window's frame, until placed beside it
    QRect m_besideScreen;           // the available area of its screen then
    bool m_framePending = false;    // shown, its frame not yet fitted
    QRect m_asked;                  // the place and size before they were fitted
    bool m_followNewest = true;     // the newest line stays in sight
    Zoom m_zoom;
    QPointer<const QWidget> m_mainWindow;  // the window it was shown beside
    std::optional<Docking> m_docking;      // how it stands beside it; none away from it
    std::optional<QPoint> m_followedTo;    // where it last moved to follow it
    QElapsedTimer m_followClock;           // since that move
    TapeKeys m_keys;                // shown in the context menu
};

}  // namespace tabulo
