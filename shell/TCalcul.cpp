/*
 * Builds the main window from the key table, passes clicks on to the engine, shows the texts the
 * engine sends back, and loads and saves the settings. A click runs the handler of its table row
 * inside Guard; most handlers only call the engine, which answers through the CalculatorWindow
 * overrides such as SetDisplayCaption. The constructor must finish the panels, keys and menu
 * before FormCreate loads the settings, because the load runs the same handlers as the user's
 * clicks. Closing the window saves through FormClose and is refused when that fails.
 */
#include "TCalcul.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolTip>
#include <QWindow>

#include "ActivationRecord.h"
#include "Calculator.h"
#include "EngineText.h"
#include "ErrorReport.h"
#include "KeyRouter.h"
#include "NumberText.h"
#include "TAboutCalc.h"
#include "TBitBtn.h"
#include "TIniFile.h"
#include "TInstructions.h"
#include "TPanel.h"
#include "TSpeedButton.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitPictures()
{
    // Without this call the linker may leave the registration out, and the ":/pictures/" paths in
    // the key table would find nothing.
    Q_INIT_RESOURCE(pictures);
}

namespace tabulo {
namespace {

const char* const MenuHint = "Right Click for Menu";
const char* const MempanelHint = "Double click toggles show operator";
// Both captions have the ampersand before the n, so the key's accelerator is the same in either
// layout.
const char* const ExtendCaption = "Exte&nd";
const char* const ShrinkCaption = "Shri&nk";

// The controls with a window, in tab order: the arrow keys cycle through them.
const char* const TabOrder[] = {"ResultPanel",  "Mempanel",         "EqualsButton",
                                "ClearButton", "ClearEntryButton", "ShowTrigButton"};

Calculator& Engine()
{
    return TheCalculator();
}

}  // namespace

TCalcul::TCalcul(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    InitPictures();
    setObjectName(QStringLiteral("Calcul"));
    setWindowTitle(QStringLiteral("Tabulocalc"));
    setFixedSize(ClientWidth, CompactHeight);
    setToolTip(QLatin1String(MenuHint));

    m_mempanel = new TPanel("Mempanel", QRect(8, 4, 20, 17), Qt::AlignCenter, QColor(255, 0, 0),
                            this);
    m_mempanel->setToolTip(QLatin1String(MempanelHint));
    m_resultPanel = new TPanel("ResultPanel", QRect(29, 4, 114, 17),
                               Qt::AlignRight | Qt::AlignVCenter, QColor(0, 0, 0), this);
    // Stands in the display until the engine sends its first text through SetDisplayCaption.
    m_resultPanel->SetCaption(QStringLiteral("-1234567890123"));
    connect(m_mempanel, &TPanel::DoubleClicked, this,
            [this] { Guard([this] { MempanelDblClick(); }); });

    BuildKeys();
    // Matches the capitals in the table's caption "DEG/rad"; SetDegRadCaption rewrites it on a
    // change of mode. It must follow BuildKeys, since Key returns null before that.
    Key(QStringLiteral("DegRadButton"))->setAccessibleDescription(QStringLiteral("Degrees"));
    BuildMenu();
    // From here on the engine can call back into the window, and those overrides use the panels
    // and keys without a null check, so both must exist by now.
    Engine().AttachWindow(this);
    m_router = new KeyRouter(*this);
    m_activation = new ActivationRecord(*this, [this] { ClearButtonClick(FindKey("ClearButton")); });

    // Comes last because the load sets menu marks, resizes the window and calls the engine. A
    // fault ends the load but not the construction.
    Guard([this] { FormCreate(); });
}

TCalcul::~TCalcul()
{
    // Nothing may reach this window while it is being taken apart.
    delete m_activation;
    delete m_router;
    // The engine is not owned by the window, so it must let go of its pointer before the window is
    // gone.
    Engine().AttachWindow(nullptr);
}

// Keeps plain pointers without taking ownership. Until this is called both are null, and the two
// menu entries that open these windows do nothing.
void TCalcul::AttachSecondaryWindows(TInstructions* instructions, TAboutCalc* aboutCalc)
{
    m_instructions = instructions;
    m_aboutCalc = aboutCalc;
}

void TCalcul::BuildKeys()
{
    for (const KeySpec& spec : KeyTable()) {
        TKeyButton* key = nullptr;
        if (spec.Kind == KeyKind::Push)
            key = new TBitBtn(spec, this);
        else
            key = new TSpeedButton(spec, this);
        // The lambda may hold the row by reference because the key table is static. Guard keeps an
        // exception from a handler out of Qt's event loop.
        connect(key, &QAbstractButton::clicked, this,
                [this, &spec] { Guard([&] { (this->*spec.Handler)(spec); }); });
        // The vector keeps table order and the map serves Key; both point at the same controls,
        // which the window owns as their parent.
        m_keys.push_back(key);
        m_keysByName[key->objectName()] = key;
    }
    EqualsButton()->SetDefault(true);
    EqualsButton()->setFocusPolicy(Qt::TabFocus);  // the only tab stop
    ClearButton()->SetCancel(true);
    EqualsButton()->setFocus(Qt::OtherFocusReason);
}

QAction* TCalcul::AddMenuEntry(const char* objectName, const char* caption, bool checkable,
                               void (TCalcul::*handler)())
{
    QAction* entry = m_calcMenu->addAction(QLatin1String(caption));
    entry->setObjectName(QLatin1String(objectName));
    entry->setCheckable(checkable);
    // Checkable entries start marked, in line with the default of true that FormCreate passes for
    // each of their settings.
    entry->setChecked(checkable);
    // The signal comes from activating the entry, not from setChecked, so changing the mark here
    // or in a handler does not run this again. Example: "Always on Top" is marked and gets
    // clicked; Qt unmarks it, this lambda marks it again, and TopsetClick then finds it marked,
    // unmarks it and lowers the window.
    connect(entry, &QAction::triggered, this, [this, entry, handler](bool checked) {
        Guard([&] {
            // Qt switches a checkable entry before it reports it; the handlers
            // switch their marks themselves, so give them the mark as it was.
            if (entry->isCheckable())
                entry->setChecked(!checked);
            (this->*handler)();
        });
    });
    return entry;
}

void TCalcul::BuildMenu()
{
    m_calcMenu = new QMenu(this);
    m_calcMenu->setObjectName(QStringLiteral("CalcMenu"));
    AddMenuEntry("About1", "About", false, &TCalcul::About1Click);
    AddMenuEntry("Instructions1", "Instructions", false, &TCalcul::Instructions1Click);
    m_topset = AddMenuEntry("Topset", "Always on Top", true, &TCalcul::TopsetClick);
    m_beeper = AddMenuEntry("Beeper", "Audible Warning", true, &TCalcul::BeeperClick);
    m_showMenuHint1 =
        AddMenuEntry("ShowMenuHint1", "Show Menu Hint", true, &TCalcul::ShowMenuHint1Click);
}

// Returns null for an unknown name. Callers in this class use the result unchecked, so the names
// they pass must match the table.
TKeyButton* TCalcul::Key(const QString& objectName) const
{
    const auto found = m_keysByName.find(objectName);
    return found == m_keysByName.end() ? nullptr : found->second;
}

TBitBtn* TCalcul::EqualsButton() const
{
    return static_cast<TBitBtn*>(Key(QStringLiteral("EqualsButton")));
}

TBitBtn* TCalcul::ClearButton() const
{
    return static_cast<TBitBtn*>(Key(QStringLiteral("ClearButton")));
}

void TCalcul::SetShowHint(bool on)
{
    m_showHint = on;
    if (!on)
        QToolTip::hideText();
}

bool TCalcul::StaysOnTop() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TCalcul::SetStaysOnTop(bool on)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Through the native window, so that the window manager switches its
    // "above" state in place: QWidget::setWindowFlags would hide the window
    // and map it anew.
    overrideWindowFlags(flags);
    // There is no native window until Qt creates one, as during the load in the constructor; the
    // flags stored above are then used when it is created.
    if (QWindow* native = windowHandle())
        native->setFlags(flags);
}

void TCalcul::CycleFocus(int step)
{
    constexpr int count = static_cast<int>(std::size(TabOrder));
    QWidget* focused = focusWidget();
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (focused && focused->objectName() == QLatin1String(TabOrder[i]))
            index = i;
    }
    // The focus is on none of the listed controls, so it stays where it is.
    if (index < 0)
        return;
    // The remainder in C++ keeps the sign, hence the added count. From index 0 with step -1: -1 %
    // 6 is -1, plus 6 gives 5, the last control; from 5 with step 1 it wraps to 0.
    const int next = ((index + step) % count + count) % count;
    if (QWidget* target = findChild<QWidget*>(QLatin1String(TabOrder[next])))
        target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void TCalcul::FormCreate()
{
    CalculatorState& state = Engine().State();
    bool extended = false;
    {
        // Released before the layout switch, and when a fault ends the load.
        TIniFile ini{QLatin1String(SettingsFileName)};
        const int left = ini.ReadInteger("Form", "Left", 500);
        const int top = ini.ReadInteger("Form", "Top", 400);
        move(left, top);
        SetShowHint(ini.ReadBool("Form", "Show Hint", true));
        extended = ini.ReadBool("Form", "Extended", false);
        const bool alwaysOnTop = ini.ReadBool("Form", "Always on Top", true);
        m_beeper->setChecked(ini.ReadBool("Audible", "Warning Beep", true));
        // An unreadable memory text is reported now and leaves the memory
        // empty; every other setting still takes its stored value.
        Guard([&] {
            state.MemoryValue =
                ReadNumber(ToCp1252(ini.ReadString("Memory", "Contents", QStringLiteral("0"))));
        });
        // Must follow the memory load, so that the indicator matches the value just read.
        Engine().ShowMemoryIndicator();
        // Through the entry's own handler, which turns the mark back.
        m_topset->setChecked(!alwaysOnTop);
        // With a stored value of true the mark was just cleared, so the handler sets it and raises
        // the window; with false it goes the other way.
        TopsetClick();
        m_showMenuHint1->setChecked(ShowHint());
        // Set directly, not through BeeperClick, which would sound the warning when switching it
        // on.
        state.AudibleWarning = m_beeper->isChecked();
    }
    // Through the layout switch, which turns the flag back.
    state.ExtendedView = !extended;
    // With a stored value of true the flag is now false, so the handler takes its extending
    // branch: height 224, caption "Shri&nk", flag true.
    ShowTrigButtonClick(FindKey("ShowTrigButton"));
}

// Sections and names must stay the same as those FormCreate reads, or a setting is lost between
// runs. Throws on a fault, which closeEvent turns into a refused close.
void TCalcul::FormClose()
{
    const CalculatorState& state = Engine().State();
    TIniFile ini{QLatin1String(SettingsFileName)};
    // For a top-level window x() and y() include the frame, just as move() does in FormCreate, so
    // the position does not drift from run to run.
    ini.WriteInteger("Form", "Left", x());
    ini.WriteInteger("Form", "Top", y());
    ini.WriteBool("Form", "Show Hint", ShowHint());
    ini.WriteBool("Form", "Extended", state.ExtendedView);
    ini.WriteBool("Form", "Always on Top", m_topset->isChecked());
    ini.WriteBool("Audible", "Warning Beep", m_beeper->isChecked());
    ini.WriteString("Memory", "Contents", FromCp1252(PlainText(state.MemoryValue)));
}

void TCalcul::NumberButtonClick(const KeySpec& sender)
{
    // The caption is the input: SevenButton enters "7" and PeriodButton ".". A changed caption
    // would change what is entered.
    Engine().EnterChar(ToCp1252(Key(QLatin1String(sender.ObjectName))->Caption()));
}

void TCalcul::OperationButtonClick(const KeySpec& sender)
{
    Engine().Operate(sender.Code);
}

void TCalcul::EqualsButtonClick(const KeySpec&)
{
    Engine().Operate('=');
}

void TCalcul::ClearButtonClick(const KeySpec&)
{
    Engine().ClearButtonClick();
}

void TCalcul::ClearEntryButtonClick(const KeySpec&)
{
    Engine().ClearEntryButtonClick();
}

// Switches to the layout that ExtendedView does not name, then updates the flag. Only the height
// changes: at 144 the keys with a top of 144 or more fall outside the window, but they are neither
// hidden nor disabled.
void TCalcul::ShowTrigButtonClick(const KeySpec& sender)
{
    FocusEqualsButton();
    CalculatorState& state = Engine().State();
    TKeyButton* button = Key(QLatin1String(sender.ObjectName));
    if (state.ExtendedView) {
        setFixedSize(ClientWidth, CompactHeight);
        button->SetCaption(QLatin1String(ExtendCaption));
        state.ExtendedView = false;
    } else {
        setFixedSize(ClientWidth, ExtendedHeight);
        button->SetCaption(QLatin1String(ShrinkCaption));
        state.ExtendedView = true;
    }
}

void TCalcul::nthPowerButtonClick(const KeySpec&)
{
    Engine().nthPowerButtonClick();
}

void TCalcul::nthRootButtonClick(const KeySpec&)
{
    Engine().nthRootButtonClick();
}

void TCalcul::PiButtonClick(const KeySpec&)
{
    Engine().PiButtonClick();
}

void TCalcul::DegRadButtonClick(const KeySpec&)
{
    Engine().DegRadButtonClick();
}

void TCalcul::MemplusClick(const KeySpec&)
{
    Engine().MemplusClick();
}

void TCalcul::MemminusClick(const KeySpec&)
{
    Engine().MemminusClick();
}

void TCalcul::MemclearClick(const KeySpec&)
{
    Engine().MemclearClick();
}

void TCalcul::MemrecallClick(const KeySpec&)
{
    Engine().MemrecallClick();
}

void TCalcul::MempanelDblClick()
{
    CalculatorState& state = Engine().State();
    state.ShowOperator = !state.ShowOperator;
}

void TCalcul::About1Click()
{
    if (!m_aboutCalc)
        return;
    // Transient for the main window, so that a main window that stays on
    // top does not cover the box it waits for.
    m_aboutCalc->winId();
    // The winId() call above forces the native window into being; before the first showing
    // windowHandle() would otherwise be null.
    m_aboutCalc->windowHandle()->setTransientParent(windowHandle());
    m_aboutCalc->exec();
}

void TCalcul::Instructions1Click()
{
    if (!m_instructions)
        return;
    // A minimised window is restored too: "shown" means on the screen.
    m_instructions->setWindowState(m_instructions->windowState() & ~Qt::WindowMinimized);
    m_instructions->show();
    m_instructions->raise();
    m_instructions->activateWindow();
}

// Expects the mark as it was before the click and flips it together with the window flag.
// FormCreate therefore sets the opposite of the wanted state first.
void TCalcul::TopsetClick()
{
    if (m_topset->isChecked()) {
        m_topset->setChecked(false);
        SetStaysOnTop(false);
    } else {
        m_topset->setChecked(true);
        SetStaysOnTop(true);
    }
}

void TCalcul::BeeperClick()
{
    CalculatorState& state = Engine().State();
    if (m_beeper->isChecked()) {
        m_beeper->setChecked(false);
        state.AudibleWarning = false;
    } else {
        m_beeper->setChecked(true);
        state.AudibleWarning = true;
        Engine().WarningBeep();
    }
}

void TCalcul::ShowMenuHint1Click()
{
    m_showMenuHint1->setChecked(!m_showMenuHint1->isChecked());
    SetShowHint(m_showMenuHint1->isChecked());
}

void TCalcul::PopupCalcMenu(const QPoint& globalPosition)
{
    // Uses the size hint because the menu has no final width before it is first shown. With a
    // width of 120 and a click at x = 300 the menu starts at 240.
    const int width = m_calcMenu->sizeHint().width();
    m_calcMenu->popup(QPoint(globalPosition.x() - width / 2, globalPosition.y()));
}

void TCalcul::SetDisplayCaption(const std::string& text)
{
    m_resultPanel->SetCaption(FromCp1252(text));
}

void TCalcul::SetIndicatorCaption(const std::string& text)
{
    m_mempanel->SetCaption(FromCp1252(text));
}

void TCalcul::FocusEqualsButton()
{
    EqualsButton()->setFocus(Qt::OtherFocusReason);
}

void TCalcul::Beep()
{
    QApplication::beep();
    emit Beeped();
}

void TCalcul::SetDegRadCaption(const std::string& text)
{
    TKeyButton* key = Key(QStringLiteral("DegRadButton"));
    // The caption comes from the argument but the spoken description from the engine's state, so
    // the engine must set DegreeMode before it calls this.
    key->SetCaption(FromCp1252(text));
    // The caption's capitals say the mode; a screen reader says it in words.
    key->setAccessibleDescription(Engine().State().DegreeMode ? QStringLiteral("Degrees")
                                                              : QStringLiteral("Radians"));
}

bool TCalcul::event(QEvent* event)
{
    // With the hint switch off, the keys and the display show no hint; the
    // indicator shows its own before the event ever comes here.
    if (event->type() == QEvent::ToolTip && !m_showHint) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Stays false when the base handler throws, so the event then counts as not handled.
    bool handled = false;
    Guard([&] { handled = QWidget::event(event); });
    return handled;
}

void TCalcul::contextMenuEvent(QContextMenuEvent* event)
{
    Guard([&] {
        PopupCalcMenu(event->globalPos());
        event->accept();
    });
}

void TCalcul::closeEvent(QCloseEvent* event)
{
    // Guard does not pass the exception on, so this flag, set only after FormClose has returned,
    // is how a failed save is noticed.
    bool saved = false;
    Guard([&] {
        FormClose();
        saved = true;
    });
    // A failed save keeps the window open; the next close tries again.
    if (saved)
        event->accept();
    else
        event->ignore();
}

}  // namespace tabulo
