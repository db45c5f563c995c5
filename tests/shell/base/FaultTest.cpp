// SPDX-License-Identifier: GPL-3.0-or-later
// Faults in handlers: each reaches the error box with its text, and the
// calculator goes on with the state the handler had reached.
#include <QAbstractButton>
#include <QApplication>

#include "CalculFixture.h"
#include "Calculator.h"
#include "Faults.h"
#include "window/KeyButton.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// Drives the calculator into faults with strings of keys and checks the box, then what the fault
// left on the display, in the engine and in the focus. Run turns a row's string into clicks and
// strokes, and the parameterised test calls it twice: to cause the fault and to carry on after it.
// The fixture's m_box collects the boxes until it is cleared, so counts in the other tests add up
// over the whole test. The last two tests call ReportError and Guard directly, without a key.
struct FaultCase {
    const char* Name;
    const char* Keys;     // typed; "[Name]" clicks the named key
    const char* BoxText;
    const char* Display;  // left by the faulting key
    const char* Entry;
    const char* Indicator;
    const char* Then;     // keys typed after the box
    const char* ThenDisplay;
};

// "s" squares the entry: 10000000000 becomes 1E20, beyond the 1.8E19 or so that 64 bits can hold,
// and 10000000 becomes 1E14, to which the point adds the unreadable "1E14.". The Escape in
// PowerOverflow is a literal of its own because "\x1b2" would be read as one longer hex number.
const FaultCase FaultCases[] = {
    {"ArcSineBeyondOne", "n1.5[ArcSineButton]", "Invalid floating point operation.", "1.5", "1.5",
     "", "c0.5[ArcSineButton]", "30"},
    {"ExponentialOverflow", "n11357[ExponentialButton]", "Floating point overflow.", "11357",
     "11357", "", "c2[ExponentialButton]", "7.389056098930"},
    {"PowerIndexBeyond64Bits", "2^10000000000s=", "Invalid floating point operation.", "1E20",
     "1E20", "^", "=", "1E20"},
    {"PowerOverflow", "2^100000=", "Floating point overflow.", "100000", "100000", "^",
     "\x1b" "2^3=", "8"},
    {"DivisionByZeroThroughAPower", "8/0^2=", "Floating point division by zero.", "2", "2", "^",
     "=", "4"},
    {"UnreadableEntry", "10000000s.+", "'1E14.' is not a valid floating point value.",
     "1E14.", "1E14.", "+", "c5+1=", "6"},
};

class FaultTest : public CalculFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    void Run(const char* keys)
    {
        for (const char* at = keys; *at; ++at) {
            if (*at == '[') {
                // A row must close each bracket it opens, since this scan looks for nothing else.
                const char* end = at + 1;
                while (*end != ']')
                    ++end;
                Click(QString::fromLatin1(at + 1, static_cast<int>(end - at - 1)));
                // Leaves at on the bracket, and the loop's own step moves past it.
                at = end;
            } else if (*at == '\x1b') {
                Stroke(Qt::Key_Escape);
            } else {
                Type(QString(QLatin1Char(*at)));
            }
        }
    }
};

TEST_P(FaultTest, FaultReachesTheBoxAndTheCalculatorGoesOn)
{
    const FaultCase& row = GetParam();
    Run(row.Keys);
    // ASSERT, because the lines below index the first box.
    ASSERT_EQ(m_box.Boxes().size(), 1u);
    EXPECT_EQ(m_box.Boxes()[0].Caption, QStringLiteral("Tabulo Calculator"));
    EXPECT_EQ(m_box.Boxes()[0].Text, QLatin1String(row.BoxText));
    EXPECT_EQ(Display(), QLatin1String(row.Display));
    EXPECT_EQ(Engine().State().EntryText.Str(), row.Entry);
    EXPECT_EQ(Indicator(), QLatin1String(row.Indicator));
    EXPECT_EQ(FocusName(), QStringLiteral("EqualsButton"));

    m_box.Clear();
    Run(row.Then);
    // Boxes are not counted this time: in PowerIndexBeyond64Bits the second "=" faults again and
    // the display still reads 1E20.
    EXPECT_EQ(Display(), QLatin1String(row.ThenDisplay));
}

// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(FaultCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CalculFixture, PowerIndexFaultRepeatsUntilCleared)
{
    Type("2^10000000000s=");
    Type("=");
    Type("=");
    EXPECT_EQ(m_box.Texts(), std::vector<QString>(3, QStringLiteral("Invalid floating point operation.")));
    Stroke(Qt::Key_Escape);
    Type("2+2=");
    EXPECT_EQ(Display(), QStringLiteral("4"));
    // Still the three from the "=" keys: neither Escape nor the new sum added one.
    EXPECT_EQ(m_box.Boxes().size(), 3u);
}

TEST_F(CalculFixture, FaultLeavesMemoryOptionsAndAngleModeAlone)
{
    Type("n9");
    Stroke(Qt::Key_F8);
    // The calculator starts in degrees, as 0.5 giving 30 in the table shows, so DegreeMode is
    // false at the end because of this click.
    Click("DegRadButton");
    Type("1.5");
    Click("ArcSineButton");
    ASSERT_EQ(m_box.Boxes().size(), 1u);
    const CalculatorState& state = Engine().State();
    EXPECT_EQ(state.MemoryValue, 9);
    EXPECT_FALSE(state.DegreeMode);
    EXPECT_TRUE(state.AudibleWarning);
    EXPECT_TRUE(state.ShowOperator);
}

TEST_F(CalculFixture, FaultOnAKeyNotShowingTextLeavesTheFocusWhereItWas)
{
    Type("n10000000s.");
    Stroke(Qt::Key_Left);
    ASSERT_EQ(FocusName(), QStringLiteral("Mempanel"));
    Click("nthPowerButton");
    ASSERT_EQ(m_box.Texts(), std::vector<QString>{QStringLiteral("'1E14.' is not a valid floating point value.")});
    EXPECT_EQ(FocusName(), QStringLiteral("Mempanel"));
    // The power key had started before it read the entry.
    EXPECT_TRUE(Engine().State().PowerPending);
    // The handler stopped between its two steps, with the power pending but no sign shown; nothing
    // is rolled back.
    EXPECT_EQ(Indicator(), QString());
}

TEST_F(CalculFixture, ReportReleasesTheMouseAndPopsAHeldKeyUp)
{
    KeyButton* key = Key("SevenButton");
    key->setDown(true);
    Window().grabMouse();
    // Both start as the opposite of what is expected, so the test also fails if the hook never
    // runs.
    bool downWhileShown = true;
    QWidget* grabberWhileShown = &Window();
    m_box.OnShow([&] {
        downWhileShown = key->isDown();
        grabberWhileShown = QWidget::mouseGrabber();
    });
    ReportError(EOverflow());
    EXPECT_FALSE(downWhileShown);
    EXPECT_EQ(grabberWhileShown, nullptr);
    ASSERT_EQ(m_box.Boxes().size(), 1u);
    EXPECT_EQ(m_box.Boxes()[0].Text, QStringLiteral("Floating point overflow."));
}

TEST_F(CalculFixture, GuardStopsEveryExceptionAtTheHandlersEdge)
{
    Guard([] { throw EConvertError("abc"); });
    Guard([] { throw std::runtime_error("disk on fire"); });
    // The second text has gained a full stop that the exception's own message lacks.
    EXPECT_EQ(m_box.Texts(), (std::vector<QString>{QStringLiteral("'abc' is not a valid floating point value."),
                                                    QStringLiteral("disk on fire.")}));
}

}  // namespace
}  // namespace tabulo
