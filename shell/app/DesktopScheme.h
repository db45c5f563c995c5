// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>

#include "base/ColourScheme.h"

class QWidget;

namespace tabulo {

// The colour scheme the desktop asks for, as it changes: the XDG desktop
// portal's appearance settings, GNOME's high-contrast key (through the
// portal, or the gsettings tool where the portal lacks it), Qt's colour
// scheme and the desktop's palette, in that order (ChooseScheme). Nothing
// here waits: the portal is called asynchronously, and until it answers the
// scheme stays the one the program started with. The application's palette
// follows a dark or high-contrast scheme, so that the secondary windows, the
// menu and the error box do, unless the desktop's own palette shows it
// already.
class DesktopScheme : public QObject {
    Q_OBJECT
public:
    // Starts in `initial` (the last run's scheme) and watches `window` for
    // changes of the desktop's palette and theme.
    DesktopScheme(QWidget& window, ColourScheme initial);
    // The desktop's palette back.
    ~DesktopScheme() override;


    // Asks the portal, and listens for its changes, on the session bus.
    void Ask();

public slots:
    // The portal's signal of a changed value: group, key and value.
    void SettingChanged(const QDBusMessage& message);

signals:
    void Changed(tabulo::ColourScheme scheme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Read(const QString& group, const QString& key);
    // A portal value, or its absence, taken as the answer of its source.
    void Answer(const QString& group, const QString& key, const QVariant* value);
    void AskGSettings();
    void ReadPalette();
    // Whether the scheme's palette must stand in for the desktop's.
    bool NeedsOwnPalette(ColourScheme scheme) const;
    void Decide();

    DesktopAnswers m_answers;
    ColourScheme m_scheme;
    bool m_ownPalette = false;  // the application's palette is the scheme's
    bool m_applying = false;    // setting the application's palette
    int m_reading = 0;          // portal reads not yet answered
    bool m_answered = false;    // every first read answered, or failed
};

}  // namespace tabulo
