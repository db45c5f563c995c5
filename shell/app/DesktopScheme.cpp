// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopScheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QProcess>
#include <QStyleHints>
#include <QWidget>

#include <iterator>
#include <optional>
#include <utility>

#include "base/ErrorReport.h"
#include "window/SchemeColours.h"

namespace tabulo {
namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString Appearance = QStringLiteral("org.freedesktop.appearance");
const QString ColourSchemeKey = QStringLiteral("color-scheme");
const QString ContrastKey = QStringLiteral("contrast");
const QString GnomeInterface = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString HighContrastKey = QStringLiteral("high-contrast");
// What the portal is asked, group and key; Answer takes each.
const std::pair<QString, QString> PortalKeys[] = {
    {Appearance, ColourSchemeKey}, {Appearance, ContrastKey}, {GnomeInterface, HighContrastKey}};

// The portal's Read wraps its value in one variant more than it says (and
// old portals in one more still).
QVariant Unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

template <typename T>
std::optional<T> ValueOf(const QVariant* value)
{
    if (!value || !value->canConvert<T>())
        return std::nullopt;
    return value->value<T>();
}

// The scheme the desktop's palette alone shows.
ColourScheme PaletteScheme(const DesktopAnswers& answers)
{
    DesktopAnswers palette;
    palette.PaletteWindow = answers.PaletteWindow;
    palette.PaletteWindowText = answers.PaletteWindowText;
    return ChooseScheme(palette);
}

}  // namespace

DesktopScheme::DesktopScheme(QWidget& window, ColourScheme initial)
    : QObject(&window), m_scheme(initial)
{
    ReadPalette();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto readQt = [this] {
        const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
        m_answers.QtDark = scheme == Qt::ColorScheme::Unknown
            ? std::nullopt
            : std::optional<bool>(scheme == Qt::ColorScheme::Dark);
    };
    readQt();
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            [this, readQt] { Guard([&] { readQt(); Decide(); }); });
#endif
    // The last run's scheme, before the first frame; it is not a choice from
    // the answers, which may not know it yet.
    if (NeedsOwnPalette(initial)) {
        m_applying = true;
        QApplication::setPalette(PaletteOf(initial));
        m_applying = false;
        m_ownPalette = true;
    }
    window.installEventFilter(this);
}

DesktopScheme::~DesktopScheme()
{
    if (m_ownPalette)
        QApplication::setPalette(QPalette());
}

void DesktopScheme::Ask()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus, the key is asked of GNOME's settings directly.
    if (!bus.isConnected()) {
        m_answered = true;
        AskGSettings();
        Decide();
        return;
    }
    // Any sender: naming the portal's service would make Qt look up its
    // owner, and wait for the answer.
    bus.connect(QString(), PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(SettingChanged(QDBusMessage)));
    m_reading = static_cast<int>(std::size(PortalKeys));
    for (const auto& [group, key] : PortalKeys)
        Read(group, key);
}

void DesktopScheme::Read(const QString& group, const QString& key)
{
    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath,
                                                       SettingsInterface, QStringLiteral("Read"));
    call << group << key;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, group, key](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // One decision once every read has come back.
                m_answered = --m_reading == 0 || m_answered;
                Guard([&] {
                    const QDBusPendingReply<QDBusVariant> reply = *finished;
                    if (reply.isError()) {
                        Answer(group, key, nullptr);
                        return;
                    }
                    const QVariant value = Unwrapped(reply.argumentAt(0));
                    Answer(group, key, &value);
                });
            });
}

void DesktopScheme::SettingChanged(const QDBusMessage& message)
{
    Guard([&] {
        const QVariantList arguments = message.arguments();
        if (arguments.size() != 3)
            return;
        const QVariant value = Unwrapped(arguments.at(2));
        Answer(arguments.at(0).toString(), arguments.at(1).toString(), &value);
    });
}

void DesktopScheme::Answer(const QString& group, const QString& key, const QVariant* value)
{
    if (group == Appearance && key == ColourSchemeKey)
        m_answers.PortalColourScheme = ValueOf<unsigned>(value);
    else if (group == Appearance && key == ContrastKey)
        m_answers.PortalContrast = ValueOf<unsigned>(value);
    else if (group == GnomeInterface && key == HighContrastKey)
        m_answers.GSettingsHighContrast = ValueOf<bool>(value);
    else
        return;
    // A portal without GNOME's settings (or no portal): the key itself,
    // where its schema is installed.
    if (group == GnomeInterface && !value)
        AskGSettings();
    Decide();
}

void DesktopScheme::AskGSettings()
{
    auto* tool = new QProcess(this);
    connect(tool, &QProcess::errorOccurred, tool, &QObject::deleteLater);
    connect(tool, &QProcess::finished, this, [this, tool](int code, QProcess::ExitStatus status) {
        tool->deleteLater();
        const QByteArray said = tool->readAllStandardOutput().trimmed();
        // A missing schema is an error: no answer.
        if (status != QProcess::NormalExit || code != 0 || (said != "true" && said != "false"))
            return;
        Guard([&] {
            m_answers.GSettingsHighContrast = said == "true";
            Decide();
        });
    });
    tool->start(QStringLiteral("gsettings"),
                {QStringLiteral("get"), GnomeInterface, HighContrastKey});
}

bool DesktopScheme::eventFilter(QObject*, QEvent* event)
{
    // While the palette is the scheme's own, the desktop's is out of sight;
    // it matters then only once the sources above it say nothing, and the
    // palette is given back first.
    const QEvent::Type type = event->type();
    if ((type == QEvent::ApplicationPaletteChange || type == QEvent::ThemeChange) &&
        !m_applying && !m_ownPalette) {
        Guard([this] {
            ReadPalette();
            Decide();
        });
    }
    return false;
}

void DesktopScheme::ReadPalette()
{
    const QPalette palette = QApplication::palette();
    m_answers.PaletteWindow = palette.color(QPalette::Window);
    m_answers.PaletteWindowText = palette.color(QPalette::WindowText);
}

bool DesktopScheme::NeedsOwnPalette(ColourScheme scheme) const
{
    // The classic scheme leaves the secondary windows in the desktop's
    // palette, as they always were.
    return scheme != ColourScheme::Classic && PaletteScheme(m_answers) != scheme;
}

void DesktopScheme::Decide()
{
    // Until the portal has answered, or failed to, the start's scheme stays.
    if (!m_answered)
        return;
    m_applying = true;
    if (m_ownPalette && !NeedsOwnPalette(ChooseScheme(m_answers))) {
        // The desktop's palette back, and a second look with it.
        QApplication::setPalette(QPalette());
        m_ownPalette = false;
        ReadPalette();
    }
    const ColourScheme scheme = ChooseScheme(m_answers);
    if (NeedsOwnPalette(scheme) && (!m_ownPalette || scheme != m_scheme)) {
        QApplication::setPalette(PaletteOf(scheme));
        m_ownPalette = true;
    }
    m_applying = false;
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit Changed(scheme);
}

}  // namespace tabulo
