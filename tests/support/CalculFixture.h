// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RecordingErrorBox.h"
#include "TemporaryConfigHome.h"
#include "app/Startup.h"
#include "window/CalcMenu.h"

class QWidget;

namespace tabulo {

class TCalcul;
class TapeWindow;
class KeyButton;

// The real program under the offscreen platform: a fresh configuration
// folder, a recorder in place of the error box, and a watch that fails the
// test on any modal window it did not ask for (and closes it, so that a test
// cannot hang on it).
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file that the next start reads.
    void WriteSettings(const QString& text);
    QString SettingsText() const;
    QString ConfigFolder() const { return m_config.Path(); }
    QString StateFolder() const { return m_config.StatePath(); }

    // Runs the program's start and waits until the main window is shown and active.
    void Start();
    Program& TheProgram() { return m_program; }
    const Calculator& Engine() const { return m_program.Engine; }
    TCalcul& Window();

    KeyButton* Key(const QString& objectName);
    QWidget* Control(const QString& objectName);
    // The indicator, the display and the 41 keys.
    std::vector<QWidget*> PanelsAndKeys();
    QString FocusName() const;

    // What a screen reader reads from the display and from the indicator.
    QString Display();
    QString Indicator();

    // A key as the window system delivers it to the focused control.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = QString());
    void Release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 const QString& text = QString());
    void Stroke(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = QString());
    // Types characters on a US keyboard: digits, letters, . + - * / = ^ %.
    void Type(const QString& characters);
    // A left click in the middle of a control, through the window system.
    void Click(const QString& objectName);
    void RightClick(QWidget* widget, QPoint position);

    // Ctrl+T, then the Tape window made the active window, as a click on it
    // would; null when it did not come up.
    TapeWindow* ActiveTape();

    // Lets a modal window be open without failing the test.
    void AllowModal(bool allow) { m_modalAllowed = allow; }

    int Beeps() const { return m_beeps; }

    RecordingErrorBox m_box;

private:
    void WatchForModals();

    // Made before the program and gone after it.
    testing::TemporaryConfigHome m_config;
    Program m_program;
    QTimer m_modalWatch;
    bool m_modalAllowed = false;
    int m_beeps = 0;
};

// The same, started.
class CalculFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        Start();
    }
};

}  // namespace tabulo
