// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tape.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Calculator.h"
#include "KeyDriver.h"
#include "KeyWords.h"
#include "TapeText.h"

namespace tabulo {
namespace {

// The rows of TapeRows copy this string while they are initialised at start-up, in the order of
// definition, so it has to be defined above them.
const std::string Separator = TapeSeparator;

// Copies the lines into a vector that can be compared with a braced list; the copy stays as it is
// when the tape changes later.
std::vector<std::string> Lines(const Tape& tape)
{
    return {tape.Lines().begin(), tape.Lines().end()};
}

// The tape of a row of keys in the key language of tabulo-keys, after the
// program's start; faults are part of the row.
std::vector<std::string> TapeOf(const std::string& keys)
{
    Calculator calculator;
    KeyDriver driver(calculator);
    driver.Start();
    for (const std::string& key : testing::Tokens(keys))
        driver.Press(key);
    return Lines(driver.RecordedTape());
}

// One row is one test. An empty list of lines means that the keys must leave the tape empty.
struct TapeRow {
    // Also the suffix of the test's name, so it must be unique among the rows and hold letters,
    // digits or underscores only.
    const char* name;
    const char* keys;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TapeRow; otherwise a failing row is printed as raw bytes.
void PrintTo(const TapeRow& row, std::ostream* out)
{
    *out << row.name << " [" << row.keys << "]";
}

class KeyTapeTest : public ::testing::TestWithParam<TapeRow> {};

TEST_P(KeyTapeTest, WritesEachStepAsTheEngineTakesIt)
{
    // The whole tape is compared, so a line too many fails as surely as a missing or misplaced
    // one.
    EXPECT_EQ(TapeOf(GetParam().keys), GetParam().lines);
}

// Some rows worked out: "12 + 7 * -" already holds 19 when the minus replaces the times sign, yet
// the line keeps the typed 7. 10 % after 150 + gives 15, which is noted as a result and again as
// the operand that makes 165. Memory goes 5, then 5 - 3 = 2, which MR writes. The second M+ of
// 6E998 would make 1.2E999 and is answered with "Not stored". Three clears in a row leave one
// separator, and a clear on an empty tape leaves none.
const TapeRow TapeRows[] = {
    {"EqualsWritesOperandsThenResult", "12 + 7 =", {"12 +", "7 =", "= 19"}},
    {"ChainWritesNoIntermediateResult", "3 * 4 / 2 =", {"3 ×", "4 ÷", "2 =", "= 6"}},
    {"ReplacedOperatorRewritesItsLine", "23 + / 2 =", {"23 ÷", "2 =", "= 11.5"}},
    {"ReplacedAfterClearEntryStillItsLine", "23 + CE /", {"23 ÷", "CE"}},
    {"ReplacedAfterChainKeepsTheOperand", "12 + 7 * -", {"12 +", "7 -"}},
    {"PercentInBothStages", "150 + 10 % =", {"150 +", "10 %", "= 15", "15 =", "= 165"}},
    {"FunctionWritesOperandAndResult", "2 + 9 sqrt =", {"2 +", "9 √", "= 3", "3 =", "= 5"}},
    {"FunctionNames", "2 x^2 1/x +/- e^x ln round",
     {"2 x²", "= 4", "4 1/x", "= 0.25", "0.25 ±", "= -0.25", "-0.25 eˣ", "= 0.778800783071",
      "0.778800783071 Ln", "= -0.25", "-0.25 Round", "= 0"}},
    {"TrigonometryAndAngleMode", "30 sin C deg 1 atn",
     {"30 SIN", "= 0.5", Separator, "RAD", "1 ATN", "= 0.785398163397"}},
    {"PowerAndRootAsOnTheirKeys", "2 ^ 10 + 5 = 8 +/- root 3 =",
     {"2 xⁿ", "10 +", "5 =", "= 1029", "8 ±", "= -8", "-8 ⁿ√x", "3 =", "= -2"}},
    {"PiIsTheNextOperand", "pi * 2 =", {"3.141592653589 ×", "2 =", "= 6.283185307179"}},
    {"DivisionByZeroWithItsStep", "5 / 0 =", {"5 ÷", "0 =", "Divn. By Zero"}},
    {"FunctionErrorWithItsStep", "4 +/- sqrt 0 ln",
     {"4 ±", "= -4", "-4 √", "Negative root", "0 Ln", "Not Possible"}},
    {"PowerErrorWithItsStep", "8 +/- ^ 0.5 =", {"8 ±", "= -8", "-8 xⁿ", "0.5 =", "Not possible"}},
    {"TooBigWithoutPadding", "10 ^ 1500 =", {"10 xⁿ", "1500 =", "Too  Big"}},
    {"FaultWritesTheBoxText", "1.5 asn", {"1.5 ASN", "Invalid floating point operation."}},
    {"UnreadableEntryFault", "10000000 x^2 . +",
     {"10000000 x²", "= 1E14", "'1E14.' is not a valid floating point value."}},
    {"MemoryKeysWithTheirValues", "5 m+ C 3 m- mr mc",
     {"5 M+", Separator, "3 M-", "2 MR", "MC"}},
    {"MemoryNotStored", "10 ^ 998 = * 6 = m+ m+",
     {"10 xⁿ", "998 =", "= 1E998", "1E998 ×", "6 =", "= 6E998", "6E998 M+", "6E998 M+",
      "Not stored"}},
    {"ClearEntryIsNoted", "10 + 27 CE 5 =", {"10 +", "CE", "5 =", "= 15"}},
    {"ClearEndsTheCalculationOnce", "2 + 3 = C C C 4", {"2 +", "3 =", "= 5", Separator}},
    {"NothingBeforeTheFirstStep", "C 7 echo warning warning", {}},
};
INSTANTIATE_TEST_SUITE_P(Keys, KeyTapeTest, ::testing::ValuesIn(TapeRows),
                         [](const ::testing::TestParamInfo<TapeRow>& info) {
                             return std::string(info.param.name);
                         });

TEST(TapeText, NumbersAsTheDisplayShowsThem)
{
    // The sign, the zero and the point count towards the 14 characters, so 11 of the 15 threes
    // remain.
    EXPECT_EQ(TapeNumber("-0.333333333333333"), "-0.33333333333");  // 14 of 18
    // Only the padding at the end goes; the two spaces inside the text stay.
    EXPECT_EQ(TapeNumber("Too  Big          "), "Too  Big");
    EXPECT_EQ(StepLine("12", u8"\u00F7"), "12 ÷");
    // Without an operator the space before it is left out too.
    EXPECT_EQ(StepLine("12", nullptr), "12");
    EXPECT_EQ(ResultLine("1.25E14"), "= 1.25E14");
    // The message comes in with one byte for the micro sign, B5, and goes out as UTF-8.
    EXPECT_EQ(MessageLine("'\xB5' is not a valid floating point value."),
              "'µ' is not a valid floating point value.");
}

TEST(Tape, KeepsTheNewestLinesUpToTheLimit)
{
    Tape tape;
    // This line and LineLimit notes are one more than the tape holds, so exactly this one drops
    // out.
    tape.Operand("1", "+");
    for (std::size_t i = 0; i < Tape::LineLimit; ++i)
        tape.Note("CE");
    ASSERT_EQ(tape.Lines().size(), Tape::LineLimit);
    EXPECT_EQ(tape.Lines().front(), "CE");
    // The operator's line is gone: there is nothing left to replace.
    tape.ReplaceOperator("-");
    // Both ends are checked, since a stale position could overwrite either the oldest or the
    // newest note.
    EXPECT_EQ(tape.Lines().front(), "CE");
    EXPECT_EQ(tape.Lines().back(), "CE");
}

TEST(Tape, EarlierRunsGoInFrontWithASeparatorBetweenRuns)
{
    Tape tape;
    tape.PutInFront({"1 +", "2 =", "= 3"});
    // The separator is added even though the current run has no line yet.
    EXPECT_EQ(Lines(tape), (std::vector<std::string>{"1 +", "2 =", "= 3", Separator}));
    // Lines read back from earlier runs are no change that needs saving.
    EXPECT_FALSE(tape.Changed());
    // The tape already ends in a separator, so this adds none: 3 lines, the separator and "MC"
    // make 5.
    tape.EndCalculation();
    tape.Note("MC");
    EXPECT_EQ(tape.Lines().size(), 5u) << "one separator between the runs";

    Tape later;
    later.Operand("4", "+");
    later.PutInFront({"1 +", "2 =", "= 3"});
    EXPECT_EQ(Lines(later), (std::vector<std::string>{"1 +", "2 =", "= 3", Separator, "4 +"}));
    // The operator line is still found after the lines before it came.
    later.ReplaceOperator("-");
    EXPECT_EQ(later.Lines().back(), "4 -");

    Tape separated;
    separated.Operand("4", "+");
    // The earlier lines end in a separator of their own, so no second one is put before "4 +".
    separated.PutInFront({"= 3", Separator});
    EXPECT_EQ(Lines(separated), (std::vector<std::string>{"= 3", Separator, "4 +"}));
}

TEST(Tape, ARunsHeadingGoesBeforeItsFirstLineOnceAndAgainAfterAClear)
{
    Tape tape;
    int headings = 0;
    // The counter goes up with each call, so the number in a heading also shows how often one was
    // asked for.
    tape.SetRunHeading([&] { return "run " + std::to_string(++headings); });
    tape.PutInFront({"1 +", "= 1"});
    // The separator ends the earlier run's calculation: no heading for it.
    tape.EndCalculation();
    EXPECT_EQ(headings, 0);
    tape.Operand("4", "+");
    // The heading was written just before "4 +", and the replacement must still hit the operand's
    // line, not the heading.
    tape.ReplaceOperator("-");
    tape.Operand("5", "=");
    tape.Result("-1");
    EXPECT_EQ(Lines(tape), (std::vector<std::string>{"1 +", "= 1", Separator, "run 1", "4 -",
                                                     "5 =", "= -1"}));
    EXPECT_EQ(tape.NewLines(), 4u) << "the heading is one of the lines the file lacks";
    tape.Clear();
    // On a cleared tape this writes no separator and so calls for no heading; the next heading
    // waits for the note.
    tape.EndCalculation();
    tape.Note("CE");
    EXPECT_EQ(Lines(tape), (std::vector<std::string>{"run 2", "CE"}));

    // Lines of earlier runs put in front of a run that has begun.
    Tape later;
    later.SetRunHeading([] { return std::string("run"); });
    later.Operand("4", "+");
    later.PutInFront({"1 +"});
    // The separator belongs before the heading, which stays next to the first line of its own run.
    EXPECT_EQ(Lines(later), (std::vector<std::string>{"1 +", Separator, "run", "4 +"}));
}

TEST(Tape, EarlierRunsFillOnlyTheRoomLeft)
{
    Tape tape;
    // This leaves room for two lines: the separator takes one, and of the three old lines only the
    // newest gets the other.
    for (std::size_t i = 0; i < Tape::LineLimit - 2; ++i)
        tape.Note("MC");
    tape.PutInFront({"old 1", "old 2", "old 3"});
    ASSERT_EQ(tape.Lines().size(), Tape::LineLimit);
    EXPECT_EQ(tape.Lines()[0], "old 3");
    EXPECT_EQ(tape.Lines()[1], Separator);
    EXPECT_EQ(tape.Lines()[2], "MC");
}

// The lines a save adds to the file: the newest since the last one.
TEST(Tape, NewLinesAreThoseSinceTheLastStore)
{
    Tape tape;
    tape.Operand("12", "+");
    tape.PutInFront({"1 +", "2 =", "= 3"});
    // Neither the three lines nor the separator put in after them count; only "12 +" is new.
    EXPECT_EQ(tape.NewLines(), 1u) << "the lines read are stored already";
    tape.MarkStored();
    EXPECT_EQ(tape.NewLines(), 0u);
    // Changing a line that is already stored makes it count as new again, so with "7 =" there are
    // two.
    tape.ReplaceOperator("-");
    tape.Step("7", "=");
    EXPECT_EQ(tape.NewLines(), 2u) << "the replaced line is written again";
    EXPECT_FALSE(tape.Cleared());

    tape.Clear();
    // An emptied tape has no new lines, so the clearing has to be reported separately for a save
    // to notice it.
    EXPECT_TRUE(tape.Cleared());
    EXPECT_EQ(tape.NewLines(), 0u);
    // The loop runs LineLimit + 1 times, one note more than fits.
    for (std::size_t i = 0; i <= Tape::LineLimit; ++i)
        tape.Note("MC");
    EXPECT_EQ(tape.NewLines(), Tape::LineLimit) << "no more than the tape holds";
    tape.MarkStored();
    EXPECT_FALSE(tape.Cleared());
    EXPECT_FALSE(tape.Changed());
}

// A view that keeps a copy of the tape by the changes it is told alone.
class MirrorView : public Tape::View {
public:
    // Copies nothing yet, so the view matches only a tape that is empty when it is attached.
    explicit MirrorView(const Tape& tape) : m_tape(tape) {}
    void LineAdded(const std::string& line) override
    {
        Lines.push_back(line);
        // The view drops its own oldest line past the limit, as the tape does.
        if (Lines.size() > Tape::LineLimit)
            Lines.erase(Lines.begin());
    }
    void LineChanged(std::size_t fromEnd, const std::string& line) override
    {
        // Counts back from the newest line, which is 0: with "2 +" and "CE" held, a fromEnd of 1
        // gives index 2 - 1 - 1 = 0.
        Lines[Lines.size() - 1 - fromEnd] = line;
    }
    void LinesReset() override { Lines.assign(m_tape.Lines().begin(), m_tape.Lines().end()); }
    std::vector<std::string> Lines;

private:
    // Read again at each reset, so the tape must outlive the view.
    const Tape& m_tape;
};

TEST(Tape, AViewFollowsEveryChange)
{
    Tape tape;
    MirrorView view(tape);
    tape.SetView(&view);
    Calculator calculator;
    calculator.SetTape(&tape);
    // Divide comes after the clear entry, so it changes the line before the last one; the other
    // keys that write add lines at the end.
    for (Action action : {Action::Digit2, Action::Add, Action::ClearEntry, Action::Divide,
                          Action::Digit4, Action::Equals, Action::Clear})
        calculator.Perform(action);
    tape.PutInFront({"9 =", "= 9"});
    EXPECT_EQ(view.Lines, Lines(tape));
    // "9 =", "= 9" and a separator now stand in front, which moves the first operand to index 3.
    EXPECT_EQ(view.Lines[3], "2 ÷");
    EXPECT_TRUE(tape.Changed());

    // Resets the change mark, so that the check after the clear sees the effect of the clear
    // alone.
    tape.MarkStored();
    tape.Clear();
    EXPECT_TRUE(view.Lines.empty());
    EXPECT_TRUE(tape.Changed());
    // Detaches the calculator; the keys pressed after this must leave the tape empty.
    calculator.SetTape(nullptr);
    calculator.Perform(Action::Digit1);
    calculator.Perform(Action::Equals);
    EXPECT_TRUE(tape.Lines().empty());
}

}  // namespace
}  // namespace tabulo
