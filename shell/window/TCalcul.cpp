// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TCalcul.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

#include "Calculator.h"
#include "NumberText.h"
#include "dialogs/ErrorReport.h"
#include "settings/StoredSettings.h"
#include "window/ActivationRecord.h"
#include "window/Bevel.h"
#include "window/CalcMenu.h"
#include "window/DisplayClipboard.h"
#include "window/EngineText.h"
#include "window/KeyButton.h"
#include "window/Keypad.h"
#include "window/KeypadDisplay.h"
#include "window/PushKey.h"
#include "window/ScreenPlace.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace tabulo {
namespace {

const char* const MenuHint = "Right Click for Menu";
const char* const ExtendCaption = "Exte&nd";
const char* const ShrinkCaption = "Shri&nk";

QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

}  // namespace

TCalcul::TCalcul(Calculator& calculator, bool placesOwnWindows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_calculator(calculator),
      m_placesOwnWindows(placesOwnWindows)
{
    InitPictures();
    setObjectName(QStringLiteral("Calcul"));
    setWindowTitle(QStringLiteral("Tabulocalc"));
    setFixedSize(ClientWidth, CompactHeight);
    setToolTip(QLatin1String(MenuHint));

    m_keypad = std::make_unique<Keypad>(*this, [this](Action action) { Perform(action); });
    m_display = std::make_unique<KeypadDisplay>(m_calculator, *m_keypad, [this] { emit Beeped(); });
    m_clipboard = std::make_unique<DisplayClipboard>(m_calculator, *m_keypad->ResultPanel());
    m_menu = new tabulo::CalcMenu(*this, m_calculator);
    m_activation = new ActivationRecord(*this, [this] { Perform(Action::Clear); });

    Guard([this] { FormCreate(); });
}

TCalcul::~TCalcul()
{
    // Nothing may reach this window while it is being taken apart.
    delete m_activation;
    m_display.reset();
}

void TCalcul::Perform(Action action)
{
    switch (action) {
    case Action::SwitchLayout: ShowTrigButtonClick(); return;
    case Action::Copy: m_clipboard->Copy(); return;
    case Action::Paste: m_clipboard->Paste(QClipboard::Clipboard); return;
    case Action::PasteSelection: m_clipboard->Paste(QClipboard::Selection); return;
    case Action::ZoomIn: ZoomTo(m_zoom.Larger()); return;
    case Action::ZoomOut: ZoomTo(m_zoom.Smaller()); return;
    case Action::ZoomReset: ZoomTo(tabulo::Zoom()); return;
    default: m_calculator.Perform(action); return;
    }
}

KeyButton* TCalcul::Key(const QString& objectName) const
{
    return m_keypad->Key(objectName);
}

const std::vector<KeyButton*>& TCalcul::Keys() const
{
    return m_keypad->Keys();
}

PushKey* TCalcul::EqualsButton() const
{
    return m_keypad->EqualsButton();
}

BevelPanel* TCalcul::ResultPanel() const
{
    return m_keypad->ResultPanel();
}

BevelPanel* TCalcul::Mempanel() const
{
    return m_keypad->Mempanel();
}

bool TCalcul::ShowHint() const
{
    return m_menu->ShowHint();
}

bool TCalcul::StaysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TCalcul::FormCreate()
{
    ApplySettings(LoadSettings());
}

void TCalcul::FormClose()
{
    SaveSettings(CurrentSettings());
}

void TCalcul::ApplySettings(const StoredSettings& settings)
{
    m_storedPlace = QPoint(settings.Left, settings.Top);
    m_menu->SetShowHint(settings.ShowHint);
    m_menu->SetAudibleWarning(settings.WarningBeep);
    // An unreadable memory text is reported now and leaves the memory
    // empty; every other setting still takes its stored value.
    Guard([&] { m_calculator.LoadMemory(ToCp1252(settings.MemoryText)); });
    m_menu->SetAlwaysOnTop(settings.AlwaysOnTop);
    if (!m_placesOwnWindows)
        m_menu->LockAlwaysOnTop();
    // A stored zoom that does not fit the screen is never applied; the
    // window is then placed at its zoomed size.
    const tabulo::Zoom zoom = tabulo::Zoom::NearestStep(settings.ZoomPercent);
    if (!zoom.IsDesign() && Fits(zoom))
        ApplyZoom(zoom);
    ShowLayout(settings.Extended);
    PlaceWindow();
}

void TCalcul::PlaceWindow()
{
    // The compositor places the window; the place it reports is made up.
    if (!m_placesOwnWindows)
        return;
    // Within what X11 can place (16-bit coordinates): beyond it Qt's
    // geometry arithmetic overflows.
    constexpr int PlaceLimit = 32767;
    const QPoint stored(std::clamp(m_storedPlace.x(), -PlaceLimit, PlaceLimit),
                        std::clamp(m_storedPlace.y(), -PlaceLimit, PlaceLimit));
    // A place off every screen (one unplugged since, a hand-edited file)
    // comes back onto the nearest; any other stays as stored.
    const QPoint place = PlaceOnScreens(QRect(stored, size()), AvailableAreas());
    m_placeMended = place != stored;
    move(place);
}

void TCalcul::moveEvent(QMoveEvent* event)
{
    // A place brought back onto a screen was fitted to the window alone:
    // once the window manager has framed it, the frame is fitted too.
    Guard([this] {
        const QRect frame = frameGeometry();
        if (!m_placeMended || frame.size() == size())
            return;
        m_placeMended = false;
        move(NearestFullyOn(frame, AvailableAreas()));
    });
    QWidget::moveEvent(event);
}

StoredSettings TCalcul::CurrentSettings() const
{
    const CalculatorState& state = m_calculator.State();
    StoredSettings settings;
    const QPoint place = m_placesOwnWindows ? pos() : m_storedPlace;
    settings.Left = place.x();
    settings.Top = place.y();
    settings.ShowHint = ShowHint();
    settings.Extended = state.ExtendedView;
    settings.AlwaysOnTop = m_menu->AlwaysOnTop();
    settings.WarningBeep = state.AudibleWarning;
    settings.MemoryText = FromCp1252(PlainText(state.MemoryValue));
    settings.ZoomPercent = m_zoom.Percent();
    return settings;
}

void TCalcul::ShowTrigButtonClick()
{
    m_display->FocusEqualsButton();
    ShowLayout(!m_calculator.State().ExtendedView);
}

void TCalcul::ShowLayout(bool extended)
{
    setFixedSize(m_zoom.Size(QSize(ClientWidth, extended ? ExtendedHeight : CompactHeight)));
    Key(QStringLiteral("ShowTrigButton"))
        ->SetCaption(QLatin1String(extended ? ShrinkCaption : ExtendCaption));
    m_calculator.SetExtendedView(extended);
}

bool TCalcul::Fits(tabulo::Zoom zoom) const
{
    const QScreen* place = screen();
    // Before the first showing, the screen where the window will stand.
    if (!m_shown && m_placesOwnWindows) {
        if (const QScreen* stored = QGuiApplication::screenAt(m_storedPlace))
            place = stored;
    }
    if (!place)
        return true;
    // Before the first showing the frame is not known yet: the client area alone.
    const QSize frame = frameGeometry().size() - size();
    const QSize needed = zoom.Size(QSize(ClientWidth, ExtendedHeight)) + frame;
    const QSize room = place->availableGeometry().size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void TCalcul::ZoomTo(std::optional<tabulo::Zoom> zoom)
{
    if (!zoom || !Fits(*zoom)) {
        m_calculator.WarningBeep();
        return;
    }
    if (*zoom != m_zoom)
        ApplyZoom(*zoom);
}

void TCalcul::ApplyZoom(tabulo::Zoom zoom)
{
    m_zoom = zoom;
    m_keypad->SetZoom(zoom);
    ShowLayout(m_calculator.State().ExtendedView);
    emit Zoomed(zoom);
}

bool TCalcul::event(QEvent* event)
{
    // With the hint switch off, the keys and the display show no hint; the
    // indicator shows its own before the event ever comes here.
    if (event->type() == QEvent::ToolTip && !ShowHint()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    bool handled = false;
    Guard([&] { handled = QWidget::event(event); });
    return handled;
}

void TCalcul::paintEvent(QPaintEvent*)
{
    // The keys' captions were chosen for this light face: a dark desktop
    // palette must not show through between them.
    Guard([this] { QPainter(this).fillRect(rect(), ClassicColour::Face); });
}

void TCalcul::showEvent(QShowEvent* event)
{
    // Not every window manager activates a new window, and only the
    // activation clears: until then the display would show the layout's
    // sample number, which nobody entered.
    Guard([this] {
        if (!m_shown)
            m_calculator.ShowText(m_calculator.State().EntryText.Str());
        m_shown = true;
    });
    QWidget::showEvent(event);
}

void TCalcul::contextMenuEvent(QContextMenuEvent* event)
{
    Guard([&] {
        m_menu->PopupCalcMenu(event->globalPos());
        event->accept();
    });
}

void TCalcul::wheelEvent(QWheelEvent* event)
{
    Guard([&] {
        if (!(event->modifiers() & Qt::ControlModifier)) {
            m_wheelTurn = 0;
            event->ignore();
            return;
        }
        event->accept();
        // Fine-grained wheels and touch pads report parts of a notch.
        constexpr int Notch = 120;
        m_wheelTurn += event->angleDelta().y();
        for (; m_wheelTurn >= Notch; m_wheelTurn -= Notch)
            Perform(Action::ZoomIn);
        for (; m_wheelTurn <= -Notch; m_wheelTurn += Notch)
            Perform(Action::ZoomOut);
    });
}

void TCalcul::EndSession()
{
    m_sessionEnding = true;
    close();
}

void TCalcul::closeEvent(QCloseEvent* event)
{
    const auto save = [this] { FormClose(); };
    // A file that cannot be written must not keep the window open for good:
    // after one box, the next close tries once more and ends whatever comes
    // of it. At the end of the session no one is there to answer a box.
    if (m_saveFailed || m_sessionEnding) {
        GuardQuietly(save);
        event->accept();
        return;
    }
    m_saveFailed = !Guard(save);
    event->setAccepted(!m_saveFailed);
}

}  // namespace tabulo
