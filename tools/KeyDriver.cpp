#include "KeyDriver.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "Faults.h"
#include "NumberText.h"

namespace tabulo {
namespace {

using KeyAction = std::function<void(Calculator&)>;

std::function<void(Calculator&)> OperateWith(char code)
{
    return [code](Calculator& c) { c.Operate(code); };
}

// Every key name but the runs of digits and periods.
const std::map<std::string, KeyAction>& NamedKeys()
{
    static const std::map<std::string, KeyAction> keys = {
        {"+", OperateWith('+')},
        {"-", OperateWith('-')},
        {"*", OperateWith('*')},
        {"/", OperateWith('/')},
        {"=", OperateWith('=')},
        {"%", OperateWith('%')},
        {"+/-", OperateWith('c')},
        {"1/x", OperateWith('i')},
        {"x^2", OperateWith('q')},
        {"sqrt", OperateWith('s')},
        {"e^x", OperateWith('e')},
        {"ln", OperateWith('l')},
        {"sin", OperateWith('n')},
        {"cos", OperateWith('o')},
        {"tan", OperateWith('t')},
        {"asn", OperateWith('x')},
        {"acs", OperateWith('y')},
        {"atn", OperateWith('z')},
        {"round", OperateWith('d')},
        {"^", [](Calculator& c) { c.nthPowerButtonClick(); }},
        {"root", [](Calculator& c) { c.nthRootButtonClick(); }},
        {"pi", [](Calculator& c) { c.PiButtonClick(); }},
        {"deg", [](Calculator& c) { c.DegRadButtonClick(); }},
        {"mc", [](Calculator& c) { c.MemclearClick(); }},
        {"mr", [](Calculator& c) { c.MemrecallClick(); }},
        {"m-", [](Calculator& c) { c.MemminusClick(); }},
        {"m+", [](Calculator& c) { c.MemplusClick(); }},
        {"c", [](Calculator& c) { c.ClearButtonClick(); }},
        {"ce", [](Calculator& c) { c.ClearEntryButtonClick(); }},
        // A double click on the indicator.
        {"echo", [](Calculator& c) { c.State().ShowOperator = !c.State().ShowOperator; }},
        // The "Audible Warning" menu entry, whose check mark is AudibleWarning.
        {"warning",
         [](Calculator& c) {
             c.State().AudibleWarning = !c.State().AudibleWarning;
             if (c.State().AudibleWarning)
                 c.WarningBeep();
         }},
    };
    return keys;
}

bool IsDigitRun(const std::string& key)
{
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char ch) {
        return ch == '.' || (ch >= '0' && ch <= '9');
    });
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

}  // namespace

KeyDriver::KeyDriver(Calculator& calculator) : m_calculator(calculator)
{
    m_calculator.AttachWindow(&m_window);
}

template <typename Action>
KeyOutcome KeyDriver::Run(Action action)
{
    KeyOutcome outcome;
    const int beepsBefore = m_window.Beeps();
    try {
        action();
    } catch (const Exception& fault) {
        outcome.boxText = ErrorBoxText(fault.Message());
    }
    outcome.beeps = m_window.Beeps() - beepsBefore;
    outcome.display = m_window.Display();
    outcome.indicator = m_window.Indicator();
    outcome.entry = m_calculator.State().EntryText;
    return outcome;
}

KeyOutcome KeyDriver::Start(const std::optional<std::string>& memoryText)
{
    KeyOutcome loaded;
    if (memoryText) {
        loaded = Run([&] {
            m_calculator.State().MemoryValue = ReadNumber(*memoryText);
            m_calculator.ShowMemoryIndicator();
        });
    }
    KeyOutcome activated = Run([&] { m_calculator.ClearButtonClick(); });
    activated.beeps += loaded.beeps;
    activated.boxText = loaded.boxText;
    return activated;
}

bool KeyDriver::IsKey(const std::string& key)
{
    return IsDigitRun(key) || NamedKeys().count(Lower(key)) != 0;
}

KeyOutcome KeyDriver::Press(const std::string& key)
{
    if (IsDigitRun(key)) {
        return Run([&] {
            for (char ch : key)
                m_calculator.EnterChar(std::string(1, ch));
        });
    }
    const auto found = NamedKeys().find(Lower(key));
    if (found == NamedKeys().end())
        throw UnknownKey(key);
    return Run([&] { found->second(m_calculator); });
}

}  // namespace tabulo
