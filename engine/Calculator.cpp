// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculator.h"

#include <cmath>
#include <cstring>

#include "CheckedMath.h"
#include "DisplayTexts.h"
#include "Faults.h"
#include "NumberText.h"
#include "TapeText.h"

namespace tabulo {
namespace {

using namespace checked;

// Operate applies these codes to the entry at once and leaves the pending operator waiting.
// Percent is among them; the equals sign is in neither list.
constexpr const char* FunctionCodes = "dcs%qinotxyzel";
constexpr const char* BinaryOperators = "*/+-";

const char* const TooBigText = "Too  Big          ";
const char* const NotStoredText = "Not stored            ";

// Counts characters, not digits, so the decimal point takes one of the 13 places.
constexpr std::size_t EntryLimit = 13;

bool IsOneOf(char ch, const char* set)
{
    // strchr also finds the terminating zero of the set, so a zero character would match without
    // the first test.
    return ch != '\0' && std::strchr(set, ch) != nullptr;
}

// Stands in while no window is attached, so that no operation has to ask.
class NoWindow : public CalculatorWindow {
public:
    void SetDisplayCaption(const std::string&) override {}
    void SetIndicatorCaption(const std::string&) override {}
    void FocusEqualsButton() override {}
    void Beep() override {}
    void SetDegRadCaption(const std::string&) override {}
};

// Holds no state, so all calculators can share it.
NoWindow g_noWindow;

// Plays the same part for the tape: m_tape always points to an object and is used without a null
// test.
class NoTape : public TapeRecorder {
public:
    void Operand(const std::string&, const char*) override {}
    void ReplaceOperator(const char*) override {}
    void Step(const std::string&, const char*) override {}
    void Note(const char*) override {}
    void Result(const std::string&) override {}
    void Message(const std::string&) override {}
    void EndCalculation() override {}
};

NoTape g_noTape;

}  // namespace

// The state's own initial values are the start values.
Calculator::Calculator() : m_window(&g_noWindow), m_tape(&g_noTape) {}

Calculator::Calculator(const CalculatorState& start)
    : m_state(start), m_window(&g_noWindow), m_tape(&g_noTape)
{
}

// Null switches recording off. The calculator keeps only the pointer and does not own the tape, so
// the tape has to outlive its use here.
void Calculator::SetTape(TapeRecorder* tape)
{
    m_tape = tape ? tape : &g_noTape;
}

// Attachments can be nested: each remembers the window it replaced and puts it back when it ends.
// Inner ones have to end first, and the remembered window must still exist then.
WindowAttachment::WindowAttachment(Calculator& calculator, CalculatorWindow& window)
    : m_calculator(calculator), m_window(window), m_previous(calculator.m_window)
{
    m_calculator.m_window = &m_window;
}

WindowAttachment::~WindowAttachment()
{
    // If another window has been attached since, that one stays in place.
    if (m_calculator.m_window == &m_window)
        m_calculator.m_window = m_previous;
}

// A fault is written to the tape and then passed on to the caller. Nothing is rolled back, so the
// state keeps whatever the step had changed before it threw.
void Calculator::Perform(Action action)
{
    try {
        PerformStep(action);
    } catch (const Exception& fault) {
        m_tape->Message(ErrorBoxText(fault.Message()));
        throw;
    }
}

// The row's kind decides first: entries and operations need only the row's data, window actions do
// nothing here, and just the remaining kind goes on to the second switch.
void Calculator::PerformStep(Action action)
{
    const ActionRow& row = Row(action);
    switch (row.Kind) {
    case ActionKind::Enter: EnterChar(std::string(1, row.Code)); return;
    case ActionKind::Operate: Operate(row.Code, row.TapeName); return;
    case ActionKind::Window: return;
    case ActionKind::Other: break;
    }
    switch (action) {
    case Action::NthPower: nthPowerButtonClick(); break;
    case Action::NthRoot: nthRootButtonClick(); break;
    case Action::Pi: PiButtonClick(); break;
    case Action::DegRad: DegRadButtonClick(); break;
    case Action::MemoryClear: MemclearClick(); break;
    case Action::MemoryRecall: MemrecallClick(); break;
    case Action::MemoryMinus: MemminusClick(); break;
    case Action::MemoryPlus: MemplusClick(); break;
    case Action::Clear: ClearButtonClick(); break;
    case Action::ClearEntry: ClearEntryButtonClick(); break;
    case Action::EchoOperator: MempanelDblClick(); break;
    case Action::SwitchWarning: BeeperClick(); break;
    default: break;
    }
}

void Calculator::LoadMemory(const std::string& text)
{
    // The text is read before the assignment, so unreadable text throws and leaves the memory as
    // it was.
    m_state.MemoryValue = ReadNumber(text);
    ShowMemoryIndicator();
}

void Calculator::MempanelDblClick()
{
    // The indicator itself doesn't change until the next operation.
    m_state.ShowOperator = !m_state.ShowOperator;
}

void Calculator::BeeperClick()
{
    SetAudibleWarning(!m_state.AudibleWarning);
}

void Calculator::SetAudibleWarning(bool on)
{
    // The beep says that they are on.
    const bool switchedOn = on && !m_state.AudibleWarning;
    // Set before the beep, because WarningBeep stays silent while the setting is off.
    m_state.AudibleWarning = on;
    if (switchedOn)
        WarningBeep();
}

// Clears only the calculation: memory, angle mode and the two switches survive. The character '0'
// stands for no operator, as it matches no case in Operate.
void Calculator::ResetCalculation()
{
    m_state.OperandValue = 0;
    m_state.Value = 0;
    m_state.PowerBase = 0;
    m_state.PowerPending = false;
    m_state.LastKey = "";
    m_state.PendingOp = '0';
    m_state.PowerKind = '0';
    m_state.EntryText = "0";
    m_state.OperandText = "0";
}

void Calculator::WarningBeep()
{
    if (m_state.AudibleWarning)
        m_window->Beep();
}

void Calculator::ShowText(const std::string& text)
{
    m_window->FocusEqualsButton();
    m_window->SetDisplayCaption(text.empty() ? std::string("0") : text.substr(0, DisplayWidth));
}

// False means the value was too big and the calculation has been reset, so callers must not record
// a result.
bool Calculator::ShowValue()
{
    SetEntryFromValue();
    return ShowEntryValue();
}

// The text matters beyond the display: Operate reads its number back from EntryText, so the
// calculation goes on with what was written here and not with Value.
void Calculator::SetEntryFromValue()
{
    const Extended value = m_state.Value;
    const Extended magnitude = std::fabs(value);
    if (magnitude > LargeNumberLimit)
        m_state.EntryText = LargeNumberText(value);
    else if (value != 0 && magnitude < SmallNumberLimit)
        m_state.EntryText = SmallNumberText(value);
    else
        m_state.EntryText = PlainText(value);
}

bool Calculator::ShowEntryValue()
{
    if (std::fabs(m_state.Value) <= DisplayLimit) {
        ShowText(m_state.EntryText);
        return true;
    }
    ShowError(TooBigText);
    WarningBeep();
    // Resetting after the message leaves the error on the display while the entry is already "0"
    // for the next key.
    ResetCalculation();
    return false;
}

void Calculator::ShowError(const char* text)
{
    ShowText(text);
    m_tape->Message(text);
}

void Calculator::ShowMemoryIndicator()
{
    m_window->SetIndicatorCaption(m_state.MemoryValue != 0 ? MemoryIndicator : "");
}

// A digit replaces a lone "0", but a point is added to it: 7 gives "7", while a point and then 5
// give "0.5". A second point is ignored silently; a full entry beeps.
void Calculator::EnterChar(const std::string& ch)
{
    // The result of the last calculation is dropped when new typing starts.
    if (m_state.LastKey == "=")
        m_state.EntryText = "0";
    const std::string& entry = m_state.EntryText;
    if (ch == "." && entry.find('.') != std::string::npos)
        return;
    if (entry.size() >= EntryLimit) {
        WarningBeep();
        return;
    }
    const std::string start = (ch != "." && entry == "0") ? std::string() : entry;
    m_state.EntryText = start + ch;
    // Tells Operate that a number has been typed, so the next operator calculates instead of
    // replacing the previous one.
    m_state.LastKey = ch;
    ShowText(m_state.EntryText);
}

// The left operand and the pending operator stay, so 5 + 3 CE 4 = gives 9.
void Calculator::ClearEntryButtonClick()
{
    m_state.EntryText = "0";
    ShowText(m_state.EntryText);
    m_tape->Note(Row(Action::ClearEntry).TapeName);
}

void Calculator::ClearButtonClick()
{
    // Also removes an operator sign that Operate may have put in the indicator. The memory itself
    // is kept.
    ShowMemoryIndicator();
    ResetCalculation();
    ShowText(m_state.EntryText);
    m_tape->EndCalculation();
}

// Works strictly from left to right: each operator first finishes the pending one, so 2 + 3 * 4 =
// computes 5 and then 20.
void Calculator::Operate(char code, const char* tapeName)
{
    CalculatorState& s = m_state;
    if (s.ShowOperator) {
        if (code == '+' || code == '-' || code == '%')
            m_window->SetIndicatorCaption(std::string(1, code));
        else if (code == '/')
            m_window->SetIndicatorCaption("\xF7");
        else if (code == '*')
            m_window->SetIndicatorCaption("x");
    }
    // Two operators in a row: the second replaces the first without calculating, so 5 + * 3 =
    // gives 15. LastKey is left alone, so a third one can replace it again.
    if (s.LastKey.Length() == 1 && IsOneOf(s.LastKey.Str()[0], BinaryOperators)) {
        s.PendingOp = code;
        m_tape->ReplaceOperator(tapeName);
        return;
    }
    s.Value = ReadNumber(s.EntryText);
    s.OperandValue = ReadNumber(s.OperandText);

    if (IsOneOf(code, FunctionCodes)) {
        // Recorded before the function runs, because ShowValue overwrites the entry with the
        // result.
        m_tape->Step(s.EntryText, tapeName);
        if (ApplyFunction(code) && ShowValue())
            m_tape->Result(s.EntryText);
        return;
    }

    m_tape->Operand(s.EntryText, tapeName);
    // Checked before Div is reached. The operand is already on the tape, so the message follows
    // the line that caused it.
    if (s.PendingOp == '/' && s.Value == 0) {
        ShowError(DivisionByZeroText);
        WarningBeep();
        ResetCalculation();
        return;
    }
    // Comes before the switch, so a waiting power or root is settled before the pending operator
    // uses s.Value.
    if (s.PowerPending)
        ApplyPowerRoot();
    // These failures are recognised by the text in the entry, so the texts compared here must be
    // the same constants that were stored there.
    if (s.EntryText == NegativeRootText || s.EntryText == NotPossibleText) {
        ResetCalculation();
        m_window->SetIndicatorCaption("");
        return;
    }
    switch (s.PendingOp) {
    case '*': s.Value = Mul(s.OperandValue, s.Value); break;
    case '+': s.Value = Add(s.OperandValue, s.Value); break;
    case '-': s.Value = Sub(s.OperandValue, s.Value); break;
    case '/': s.Value = Div(s.OperandValue, s.Value); break;
    default: break;
    }
    // After a failure the state has already been reset, and the entry is "0" from here on.
    const bool shown = ShowValue();
    if (code == '=') {
        if (shown)
            m_tape->Result(s.EntryText);
        ShowMemoryIndicator();
        // The entry keeps the result, so an operator pressed next continues from it, while LastKey
        // makes a digit start a new number.
        s.OperandText = "0";
        s.PendingOp = '0';
        s.Value = 0;
        s.LastKey = "=";
    } else {
        // The result so far becomes the left operand and the entry is emptied for the right one.
        s.OperandText = s.EntryText.Str();
        s.EntryText = "0";
        s.LastKey = std::string(1, code);
        s.PendingOp = code;
    }
}


void Calculator::PiButtonClick()
{
    CalculatorState& s = m_state;
    // Pi can't be added to a number being typed; it is taken only on an empty entry or after a
    // result.
    if (s.EntryText != "0" && s.LastKey != "=")
        return;
    s.Value = Pi;
    // Stands for a typed digit, so that the next operator is not taken for a replacement of the
    // previous one.
    s.LastKey = "1";
    ShowValue();
}

void Calculator::DegRadButtonClick()
{
    CalculatorState& s = m_state;
    if (s.DegreeMode) {
        s.DegreeMode = false;
        m_window->SetDegRadCaption(RadiansCaption);
        // Both settings describe the same angle in two units: 360 and two pi for degrees, 1 and 1
        // for radians. They have to change together.
        s.TurnUnits = 1;
        s.TurnRadians = 1;
    } else {
        s.DegreeMode = true;
        m_window->SetDegRadCaption(DegreesCaption);
        s.TurnUnits = 360;
        s.TurnRadians = TwoPi;
    }
    m_tape->Note(s.DegreeMode ? DegreeModeName : RadianModeName);
    m_window->FocusEqualsButton();
}

// With 10 in memory and 3 in the entry, a positive sign stores 13 and a negative one 7. The entry
// and the pending calculation are not touched, even when the sum is refused.
void Calculator::UpdateMemory(int sign)
{
    CalculatorState& s = m_state;
    m_window->FocusEqualsButton();
    const Extended x = ReadNumber(s.EntryText);
    m_tape->Step(s.EntryText, Row(sign > 0 ? Action::MemoryPlus : Action::MemoryMinus).TapeName);
    s.MemoryValue = sign > 0 ? Add(x, s.MemoryValue) : Sub(s.MemoryValue, x);
    if (std::fabs(s.MemoryValue) <= DisplayLimit) {
        ShowMemoryIndicator();
        return;
    }
    // Undone by the inverse operation, not by restoring a copy.
    const Extended again = ReadNumber(s.EntryText);
    s.MemoryValue = sign > 0 ? Sub(s.MemoryValue, again) : Add(again, s.MemoryValue);
    WarningBeep();
    // Only the display shows the message; EntryText still holds the number, so the calculation can
    // go on.
    ShowError(NotStoredText);
}

void Calculator::MemplusClick()
{
    UpdateMemory(+1);
}

void Calculator::MemminusClick()
{
    UpdateMemory(-1);
}

void Calculator::MemclearClick()
{
    m_window->FocusEqualsButton();
    m_state.MemoryValue = 0;
    m_window->SetIndicatorCaption("");
    m_tape->Note(Row(Action::MemoryClear).TapeName);
}

void Calculator::MemrecallClick()
{
    RecallValue(m_state.MemoryValue, Row(Action::MemoryRecall).TapeName);
}

// Text that can't be read only beeps: the number goes into a local first, so the state is still
// unchanged. Other exceptions pass through to the caller.
void Calculator::EnterNumber(const std::string& text)
{
    Extended value = 0;
    try {
        value = ReadNumber(text);
    } catch (const EConvertError&) {
        WarningBeep();
        return;
    }
    RecallValue(value, Row(Action::Paste).TapeName);
}

void Calculator::RecallValue(Extended value, const char* tapeName)
{
    m_state.Value = value;
    // The number counts as typed, as with pi.
    m_state.LastKey = "1";
    // The two halves of ShowValue are called separately so that the tape gets the number before
    // any message that it is too big.
    SetEntryFromValue();
    m_tape->Step(m_state.EntryText, tapeName);
    ShowEntryValue();
}

}  // namespace tabulo
