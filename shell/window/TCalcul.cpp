// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TCalcul.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

#include "Calculator.h"
#include "NumberText.h"
#include "base/EngineText.h"
#include "base/ErrorReport.h"
#include "dialogs/TInstructions.h"
#include "dialogs/TapeKeeper.h"
#include "settings/StoredSettings.h"
#include "window/ActivationRecord.h"
#include "window/Announcer.h"
#include "window/BevelPanel.h"
#include "window/CalcMenu.h"
#include "window/ClosePolicy.h"
#include "window/DisplayClipboard.h"
#include "window/KeyButton.h"
#include "window/KeyTable.h"
#include "window/Keypad.h"
#include "window/KeypadDisplay.h"
#include "window/PushKey.h"
#include "window/SchemeColours.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace tabulo {
namespace {

const char* const MenuHint = QT_TRANSLATE_NOOP("tabulo::TCalcul", "Right Click for Menu");
// The display's, which tells its double click too.
const char* const DisplayHint =
    QT_TRANSLATE_NOOP("tabulo::TCalcul", "Right Click for Menu, Double Click for Tape");

}  // namespace

TCalcul::TCalcul(Calculator& calculator, SecondaryWindows windows, bool placesOwnWindows)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_calculator(calculator),
      m_tape(windows.Tape),
      m_placement(*this, placesOwnWindows),
      m_ending(std::make_unique<ClosePolicy>([this] { FormClose(); },
                                             [this] { return CurrentSettings(); }, m_tape))
{
    InitPictures();
    setObjectName(QStringLiteral("Calcul"));
    setWindowTitle(QStringLiteral("Tabulocalc"));
    setToolTip(tr(MenuHint));

    m_keypad = std::make_unique<Keypad>(*this, [this](Action action) { Perform(action); });
    m_display = std::make_unique<KeypadDisplay>(m_calculator, *m_keypad, [this] { emit Beeped(); });
    m_clipboard = std::make_unique<DisplayClipboard>(m_calculator, *m_keypad->ResultPanel());
    m_announcer = std::make_unique<Announcer>(*this, m_calculator, *m_keypad);
    windows.Instructions.Finish = [this](TInstructions& instructions) {
        instructions.SetZoom(m_options.Zoom);
    };
    m_instructions = windows.Instructions;
    m_menu = new tabulo::CalcMenu(
        *this, std::move(windows), [this](bool WindowOptions::*option) { SwitchOption(option); },
        [this](Action action) { Perform(action); });
    // The activation's clearing is no key: nothing to announce.
    m_activation =
        new ActivationRecord(*this, m_tape, [this] { m_calculator.Perform(Action::Clear); });
    // Where the window system cannot keep a window above the others, Always
    // on Top keeps the value read, to be written back: its entry is disabled.
    if (!placesOwnWindows)
        m_menu->LockAlwaysOnTop();
    ShowLayout(m_options.Extended);
    m_menu->ShowOptions(m_options);
}

TCalcul::~TCalcul()
{
    // Nothing may reach this window while it is being taken apart.
    delete m_activation;
    m_display.reset();
}

void TCalcul::Perform(Action action)
{
    const Announcer::Moment before = m_announcer->Now();
    Carry(action);
    m_announcer->Announce(action, before);
}

void TCalcul::Carry(Action action)
{
    switch (action) {
    case Action::SwitchLayout: ShowTrigButtonClick(); return;
    case Action::SwitchWarning: {
        // The calculator switches its beeps (and beeps when they come on);
        // the window's option follows, so that the menu's mark and the save do.
        m_calculator.Perform(action);
        WindowOptions options = m_options;
        options.AudibleWarning = m_calculator.State().AudibleWarning;
        SetOptions(options);
        return;
    }
    case Action::Copy: m_clipboard->Copy(); return;
    case Action::Paste: m_clipboard->Paste(QClipboard::Clipboard); return;
    case Action::PasteSelection: m_clipboard->Paste(QClipboard::Selection); return;
    case Action::SwitchTape:
        if (m_tape)
            m_tape->Switch(*this);
        return;
    case Action::SaveTape:
        if (m_tape)
            m_tape->SaveAs(*this);
        return;
    case Action::PrintTape:
        if (m_tape)
            m_tape->Print(*this);
        return;
    case Action::ZoomIn: ZoomTo(m_options.Zoom.Larger()); return;
    case Action::ZoomOut: ZoomTo(m_options.Zoom.Smaller()); return;
    case Action::ZoomReset: ZoomTo(tabulo::Zoom()); return;
    default: m_calculator.Perform(action); return;
    }
}

KeyButton* TCalcul::Key(Action action) const
{
    return m_keypad->Key(action);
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

const std::vector<QWidget*>& TCalcul::TabOrder() const
{
    return m_keypad->TabOrder();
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
    m_placement.SetStoredPlace(QPoint(settings.Left, settings.Top));
    WindowOptions options(settings);
    // A stored zoom that does not fit the screen opens at the largest step
    // that does, and is kept for the next run on a larger screen until the
    // user zooms; the window is then placed at its zoomed size.
    const tabulo::Zoom stored = options.Zoom;
    while (!Fits(options.Zoom) && options.Zoom.Smaller())
        options.Zoom = *options.Zoom.Smaller();
    if (options.Zoom != stored)
        m_storedZoom = stored;
    SetOptions(options);
    // An unreadable memory text is reported now and leaves the memory
    // empty; every other setting still takes its stored value.
    Guard([&] { m_calculator.LoadMemory(ToCp1252(settings.MemoryText)); });
    m_placement.PlaceAtStart();
}

void TCalcul::moveEvent(QMoveEvent* event)
{
    Guard([this] { m_placement.Moved(); });
    QWidget::moveEvent(event);
    if (m_tape)
        Guard([this] { m_tape->MainWindowMoved(); });
}

void TCalcul::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_tape)
        Guard([this] { m_tape->MainWindowMoved(); });
}

StoredSettings TCalcul::CurrentSettings() const
{
    const CalculatorState& state = m_calculator.State();
    StoredSettings settings;
    const QPoint place = m_placement.SavedPlace();
    settings.Left = place.x();
    settings.Top = place.y();
    settings.ShowHint = m_options.ShowHint;
    settings.Extended = m_options.Extended;
    settings.AlwaysOnTop = m_options.AlwaysOnTop;
    settings.WarningBeep = m_options.AudibleWarning;
    settings.MemoryText = FromCp1252(PlainText(state.MemoryValue));
    settings.ZoomPercent = m_storedZoom.value_or(m_options.Zoom).Percent();
    return settings;
}

void TCalcul::ShowTrigButtonClick()
{
    m_display->FocusEqualsButton();
    SwitchOption(&WindowOptions::Extended);
}

void TCalcul::SetOptions(const WindowOptions& options)
{
    const bool rezoomed = options.Zoom != m_options.Zoom;
    m_options = options;
    if (options.AlwaysOnTop != StaysOnTop())
        KeepOnTop(options.AlwaysOnTop);
    if (!options.ShowHint)
        QToolTip::hideText();
    // Without a hint of its own the display shows none with the switch off.
    ResultPanel()->setToolTip(options.ShowHint ? tr(DisplayHint) : QString());
    if (rezoomed)
        m_keypad->SetZoom(options.Zoom);
    ShowLayout(options.Extended);
    m_menu->ShowOptions(options);
    if (rezoomed)
        FollowZoom(options.Zoom);
    // Last: switching the beeps on beeps.
    m_calculator.SetAudibleWarning(options.AudibleWarning);
}

void TCalcul::SetScheme(ColourScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    m_keypad->SetScheme(scheme);
    update();
}

void TCalcul::SwitchOption(bool WindowOptions::*option)
{
    WindowOptions options = m_options;
    options.*option = !(options.*option);
    SetOptions(options);
}

void TCalcul::KeepOnTop(bool on)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Through the native window, so that the window manager switches its
    // "above" state in place: QWidget::setWindowFlags would hide the window
    // and map it anew.
    overrideWindowFlags(flags);
    if (QWindow* native = windowHandle())
        native->setFlags(flags);
}

void TCalcul::ShowLayout(bool extended)
{
    const int height = extended ? ExtendedHeight : CompactHeight;
    setFixedSize(m_options.Zoom.Size(QSize(ClientWidth, height)));
    KeyButton* layoutKey = Key(Action::SwitchLayout);
    layoutKey->SetCaption(QLatin1String(extended ? ShrinkCaption : ExtendCaption));
    layoutKey->setAccessibleName(
        QCoreApplication::translate(KeyTableContext, extended ? ShrinkName : ExtendName));
    m_calculator.SetExtendedView(extended);
    m_placement.KeepOnScreen();
}

bool TCalcul::Fits(tabulo::Zoom zoom) const
{
    return m_placement.Holds(zoom.Size(QSize(ClientWidth, ExtendedHeight)));
}

void TCalcul::FollowZoom(tabulo::Zoom zoom)
{
    if (m_tape)
        m_tape->SetZoom(zoom);
    if (TInstructions* instructions = m_instructions.Built())
        instructions->SetZoom(zoom);
}

void TCalcul::ZoomTo(std::optional<tabulo::Zoom> zoom)
{
    if (!zoom || !Fits(*zoom)) {
        m_calculator.WarningBeep();
        return;
    }
    WindowOptions options = m_options;
    options.Zoom = *zoom;
    m_storedZoom.reset();
    SetOptions(options);
}

bool TCalcul::event(QEvent* event)
{
    // With the hint switch off, the keys and the display show no hint; the
    // indicator shows its own before the event ever comes here.
    if (event->type() == QEvent::ToolTip && !m_options.ShowHint) {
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
    // The keys' captions were chosen for the scheme's face: the desktop's
    // palette must not show through between them.
    Guard([this] { QPainter(this).fillRect(rect(), ColoursOf(m_scheme).Face); });
}

void TCalcul::showEvent(QShowEvent* event)
{
    // Not every window manager activates a new window, and only the
    // activation clears: until then the display would show the layout's
    // sample number, which nobody entered.
    Guard([this] {
        if (!m_placement.WasShown())
            m_calculator.ShowEntry();
        m_placement.Shown();
    });
    QWidget::showEvent(event);
}

void TCalcul::contextMenuEvent(QContextMenuEvent* event)
{
    // The keyboard's menu key is the toolkit's: the window system's plugin
    // raises this event for it before the key itself, which then goes to the
    // open menu, and Qt places it at the centre of the control with the
    // focus, the "=" key as the focus rule keeps it.
    Guard([&] {
        m_menu->PopupCalcMenu(event->globalPos(),
                              event->reason() == QContextMenuEvent::Keyboard);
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
    if (m_ending->EndSession())
        close();
}

void TCalcul::closeEvent(QCloseEvent* event)
{
    event->setAccepted(m_ending->Close());
}

}  // namespace tabulo
