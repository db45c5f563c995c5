#pragma once

#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "CalculatorWindow.h"
#include "KeyTable.h"

class QAction;
class QMenu;

namespace tabulo {

class ActivationRecord;
class KeyRouter;
class TAboutCalc;
class TBitBtn;
class TInstructions;
class TKeyButton;
class TPanel;

// The main window: the display, the indicator and the 41 keys, the two
// layouts, the pop-up menu and its options, and the settings load and save.
// The calculator state lives in the engine; this window only shows it.
class TCalcul : public QWidget, public CalculatorWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 148;
    static constexpr int CompactHeight = 144;
    static constexpr int ExtendedHeight = 224;
    // The settings file, named as the user's documentation names it.
    static constexpr const char* SettingsFileName = "tabcal21.INI";

    // Builds the window and runs FormCreate; the caller shows it.
    explicit TCalcul(QWidget* parent = nullptr);
    ~TCalcul() override;

    // The secondary windows that the menu opens; they outlive this window.
    void AttachSecondaryWindows(TInstructions* instructions, TAboutCalc* aboutCalc);

    TKeyButton* Key(const QString& objectName) const;
    // In table order.
    const std::vector<TKeyButton*>& Keys() const { return m_keys; }
    TBitBtn* EqualsButton() const;
    TBitBtn* ClearButton() const;
    TPanel* ResultPanel() const { return m_resultPanel; }
    TPanel* Mempanel() const { return m_mempanel; }
    QMenu* CalcMenu() const { return m_calcMenu; }

    // The window's hint switch; Mempanel's hint does not follow it.
    bool ShowHint() const { return m_showHint; }
    void SetShowHint(bool on);
    bool StaysOnTop() const;

    // Moves the focus through the six controls with a window, in tab order.
    void CycleFocus(int step);

    // The settings load and save; both throw on a fault, which the caller
    // reports. A load reports an unreadable memory text itself and goes on.
    void FormCreate();
    void FormClose();

    // Key handlers, bound through the key table.
    void NumberButtonClick(const KeySpec& sender);
    void OperationButtonClick(const KeySpec& sender);
    void EqualsButtonClick(const KeySpec& sender);
    void ClearButtonClick(const KeySpec& sender);
    void ClearEntryButtonClick(const KeySpec& sender);
    void ShowTrigButtonClick(const KeySpec& sender);
    void nthPowerButtonClick(const KeySpec& sender);  // NOLINT: the key's own name
    void nthRootButtonClick(const KeySpec& sender);   // NOLINT
    void PiButtonClick(const KeySpec& sender);
    void DegRadButtonClick(const KeySpec& sender);
    void MemplusClick(const KeySpec& sender);
    void MemminusClick(const KeySpec& sender);
    void MemclearClick(const KeySpec& sender);
    void MemrecallClick(const KeySpec& sender);
    void MempanelDblClick();

    // The pop-up menu's entries.
    void About1Click();
    void Instructions1Click();
    void TopsetClick();
    void BeeperClick();
    void ShowMenuHint1Click();
    // Opens CalcMenu with its top edge at the point, centred on it.
    void PopupCalcMenu(const QPoint& globalPosition);

    // CalculatorWindow
    void SetDisplayCaption(const std::string& text) override;
    void SetIndicatorCaption(const std::string& text) override;
    void FocusEqualsButton() override;
    void Beep() override;
    void SetDegRadCaption(const std::string& text) override;

signals:
    // After each warning beep; lets a listener count them.
    void Beeped();

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildKeys();
    void BuildMenu();
    void SetStaysOnTop(bool on);
    QAction* AddMenuEntry(const char* objectName, const char* caption, bool checkable,
                          void (TCalcul::*handler)());

    TPanel* m_mempanel = nullptr;
    TPanel* m_resultPanel = nullptr;
    std::vector<TKeyButton*> m_keys;
    std::map<QString, TKeyButton*> m_keysByName;
    QMenu* m_calcMenu = nullptr;
    QAction* m_topset = nullptr;
    QAction* m_beeper = nullptr;
    QAction* m_showMenuHint1 = nullptr;
    KeyRouter* m_router = nullptr;
    ActivationRecord* m_activation = nullptr;
    TInstructions* m_instructions = nullptr;
    TAboutCalc* m_aboutCalc = nullptr;
    bool m_showHint = true;
};

}  // namespace tabulo
