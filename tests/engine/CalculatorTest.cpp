// SPDX-License-Identifier: GPL-3.0-or-later
#include "Calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CheckedMath.h"
#include "Faults.h"
#include "KeyDriver.h"
#include "KeyWords.h"
#include "NumberText.h"

namespace tabulo {
namespace {

using testing::Tokens;

// The expectations compare these texts whole with the box text, so new wording in the engine has
// to be repeated here. A row that raises the same fault twice writes the joined text out in full,
// since two pointers cannot be concatenated in an initialiser.
const char* const Invalid = "Invalid floating point operation.";
const char* const Overflow = "Floating point overflow.";
const char* const ZeroDivide = "Floating point division by zero.";
// The trailing blanks count: "Too", two blanks, "Big" and six more blanks make 14 characters, as
// do "Not stored" and four blanks. The comparison is exact, so a dropped blank fails the rows that
// use the text.
const char* const TooBig = "Too  Big      ";    // the display's 14 characters
const char* const NotStored = "Not stored    ";  // likewise
// One byte in code page 1252, like the indicator it is compared with. The sign typed directly into
// a UTF-8 source would be two bytes and would not match.
const char* const Divide = "\xF7";               // the echo of the divide key

// What a row of keys leaves: the last key's outcome, with the beeps of the
// whole row and the box text of every fault it raised.
struct Played {
    KeyOutcome last;
    int beeps = 0;
    // Empty while no fault was raised; several texts stand in the order of the keys, joined by " |
    // ".
    std::string boxes;
};

// Adds one key's outcome to the row's. Display, indicator and entry are overwritten, so just the
// last key's remain, while beeps are summed. That relies on an outcome counting its own key's
// beeps and not a running total: in "8 / 0 = 5" the beep belongs to "=", the 5 adds none, and the
// row expects 1.
void Record(Played& played, const KeyOutcome& outcome)
{
    played.last = outcome;
    played.beeps += outcome.beeps;
    // An outcome without a fault has an empty box text and must add no separator; otherwise a row
    // with one fault among several keys would end in stray bars.
    if (!outcome.boxText.empty())
        played.boxes += (played.boxes.empty() ? "" : " | ") + outcome.boxText;
}

// Runs a whole row on a driver the caller keeps, so the caller can go on pressing keys or look at
// the window and the state afterwards. The start is recorded like a key: a row without keys is
// judged by it, and a register text that cannot be read raises its box there.
Played Play(KeyDriver& driver, const std::string& keys, const char* memory = nullptr)
{
    Played played;
    // Null and empty differ. Null passes no register text at all, whereas "" is passed on as a
    // text and raises the fault that the row EmptyRegisterText expects.
    Record(played, driver.Start(memory ? std::optional<std::string>(memory) : std::nullopt));
    for (const std::string& token : Tokens(keys))
        Record(played, driver.Press(token));
    return played;
}

// --- Key sequences -----------------------------------------------------------

struct KeyRow {
    const char* name;
    const char* keys;       // in the key language of tabulo-keys
    const char* display;    // after the last key
    const char* indicator;  // after the last key, code page 1252
    int beeps;              // during the whole row
    const char* boxes;      // box texts of every fault, joined by " | "
    // The full text that later keys read, up to 20 characters, where the display shows no more
    // than 14. The display is cut and not rounded: the entry 1.5707963267949 is shown as
    // 1.570796326794, although rounding would end it in 5. Expected displays must therefore be cut
    // by hand from the entry.
    const char* entry;      // EntryText after the last key
    // Rows that leave this out start without a register text. An explicit "" is a different case,
    // a text that cannot be read.
    const char* memory = nullptr;  // the register's text at start, as --memory
};

// GoogleTest finds this overload through the row's namespace and prints the row with it. Without
// it a failure would show the parameter as raw bytes.
void PrintTo(const KeyRow& row, std::ostream* out)
{
    *out << row.name << " [" << row.keys << "]";
}

// Carries no state of its own. The five tables of key rows are instantiated on this one fixture,
// so the single test body below judges all of them.
class KeySequenceTest : public ::testing::TestWithParam<KeyRow> {};

// A row gets a new calculator and driver, so no memory, angle mode or pending operator passes from
// one row to the next. Display, indicator and entry are those after the last key, but beeps and
// boxes cover the whole row, which lets a row show that an earlier key failed and the calculation
// went on.
TEST_P(KeySequenceTest, ShowsWhatTheKeysGive)
{
    const KeyRow& row = GetParam();
    Calculator calculator;
    // The driver attaches its window to the calculator and detaches it when it is destroyed, so it
    // has to be declared after the calculator and go first.
    KeyDriver driver(calculator);
    const Played played = Play(driver, row.keys, row.memory);
    SCOPED_TRACE(std::string("keys: ") + row.keys);
    EXPECT_EQ(played.last.display, row.display);
    EXPECT_EQ(played.last.indicator, row.indicator);
    EXPECT_EQ(played.beeps, row.beeps);
    EXPECT_EQ(played.boxes, row.boxes);
    EXPECT_EQ(played.last.entry, row.entry);
}

// The name becomes the last part of the test's name, where GoogleTest accepts letters, digits and
// underscores. It must also be unique within its table; a duplicate or a blank stops the test
// program when it registers its tests.
std::string RowName(const ::testing::TestParamInfo<KeyRow>& info)
{
    return info.param.name;
}

// An entry takes 13 characters, sign and period included. "0.12345678901" is full, so another
// digit beeps and is dropped, while a second period is ignored without a beep. A function's result
// counts as typed text: 5 +/- gives "-5", eleven more digits fit, and the twelfth beeps. After "="
// the next digit starts a new number, so the long text of 1 / 3 does not block it.
const KeyRow EntryRows[] = {
    {"LeadingZerosReplacedByFirstDigit", "0 0 7", "7", "", 0, "", "7"},
    {"PeriodFirstKeepsTheZero", ".", "0.", "", 0, "", "0."},
    {"ZeroPointZeroFive", "0 . 0 5", "0.05", "", 0, "", "0.05"},
    {"SecondPeriodIgnoredWithoutBeep", "1 . 5 .", "1.5", "", 0, "", "1.5"},
    {"ThirteenDigitsAccepted", "9999999999999", "9999999999999", "", 0, "", "9999999999999"},
    {"FourteenthDigitBeepsAndIsDropped", "9999999999999 8", "9999999999999", "", 1, "",
     "9999999999999"},
    {"ThirteenCharactersWithPeriodThenBeep", "0 . 12345678901 2", "0.12345678901", "", 1, "",
     "0.12345678901"},
    {"SecondPeriodOnFullEntryIsSilent", "0.12345678901 .", "0.12345678901", "", 0, "",
     "0.12345678901"},
    {"DigitAfterEqualsStartsNewNumber", "2 + 3 = 7", "7", "", 0, "", "7"},
    {"PeriodAfterEqualsGivesZeroPoint", "2 + 3 = .", "0.", "", 0, "", "0."},
    {"PeriodAfterEqualsNotRefusedByResultsPeriod", "1 / 3 = .", "0.", "", 0, "", "0."},
    {"DigitAfterEqualsNotRefusedByLongResult", "1 / 3 = 4", "4", "", 0, "", "4"},
    {"FirstDigitAfterOperatorReplacesZero", "12 + 3", "3", "+", 0, "", "3"},
    {"DigitsAppendToFunctionResult", "16 sqrt 5", "45", "", 0, "", "45"},
    {"FunctionAfterEqualsThenDigitStartsNew", "2 + 7 = sqrt 5", "5", "", 0, "", "5"},
    {"PiThenDigitBeeps", "pi 5", "3.141592653589", "", 1, "", "3.14159265358979"},
    {"ResultTextCountsTowardsLimit", "5 +/- 12345678901", "-512345678901", "", 0, "",
     "-512345678901"},
    {"ResultTextLimitThenBeep", "5 +/- 123456789012", "-512345678901", "", 1, "",
     "-512345678901"},
    {"ClearEntryKeepsPendingOperator", "10 + 27 CE 5 =", "15", "", 0, "", "15"},
    {"ClearEntryShowsZeroAndKeepsEcho", "10 + 27 CE", "0", "+", 0, "", "0"},
    {"ClearWithZeroMemoryBlanksIndicator", "2 + C", "0", "", 0, "", "0"},
    {"ClearWithMemoryShowsM", "2 + C", "0", "M", 0, "", "0", "4"},
    {"ClearForgetsTheLastOperator", "2 + C + 5 =", "5", "", 0, "", "5"},
    {"ClearKeepsRadianMode", "deg C 30 sin", "-0.98803162409", "", 0, "", "-0.988031624092862"},
    {"DigitAfterErrorReplacesZero", "8 / 0 = 5", "5", Divide, 1, "", "5"},
    {"TokensAreCaseInsensitive", "2 X^2 SQRT E^X LN Ce 3 m+ c Mr", "3", "M", 0, "", "3"},
    {"WarningOffSilencesTheLimit", "warning 9999999999999 9", "9999999999999", "", 0, "",
     "9999999999999"},
    {"WarningBackOnBeepsOnce", "warning warning", "0", "", 1, "", "0"},
};
// The prefix leads the full test name, as in
// EntryAndClearing/KeySequenceTest.ShowsWhatTheKeysGive/ZeroPointZeroFive. It has to differ
// between the instantiations of one fixture. A table without such a line would compile and its
// rows would not run.
INSTANTIATE_TEST_SUITE_P(EntryAndClearing, KeySequenceTest, ::testing::ValuesIn(EntryRows), RowName);

// Operators work from left to right, so 2 + 3 * 4 gives 20, but a power is finished before the
// pending operator: 2 + 3 ^ 2 gives 11. An operator straight after another replaces it, and so
// does "=", which is why 5 + = 3 = gives 3. The test for a zero divisor looks at the entry, not at
// the finished power: 8 / 2 ^ 0 shows the division error although the divisor would be 1.
const KeyRow OperatorRows[] = {
    {"Add", "23 + 2 =", "25", "", 0, "", "25"},
    {"DivideReplacesAdd", "23 + / 2 =", "11.5", "", 0, "", "11.5"},
    {"SubtractReplacesDivide", "23 / - 2 =", "21", "", 0, "", "21"},
    {"ReplacementWritesItsEcho", "23 + /", "23", Divide, 0, "", "0"},
    {"FunctionOnRightOperand", "23 / 2 +/- =", "-11.5", "", 0, "", "-11.5"},
    {"ThreeToTheFifth", "3 ^ 5 =", "243", "", 0, "", "243"},
    {"FiveCubed", "5 ^ 3 =", "125", "", 0, "", "125"},
    {"PercentFirstStage", "150 + 10 %", "15", "%", 0, "", "15"},
    {"PercentThenEquals", "150 + 10 % =", "165", "", 0, "", "165"},
    {"PowerOfTenInExponentForm", "1.25 * 10 ^ 14 =", "1.25E14", "", 0, "", "1.25E14"},
    {"LeftToRightAtOperator", "2 + 3 *", "5", "x", 0, "", "0"},
    {"LeftToRightAtEquals", "2 + 3 * 4 =", "20", "", 0, "", "20"},
    {"PowerBeforePendingOperator", "2 + 3 ^ 2 =", "11", "", 0, "", "11"},
    {"ResultIsLeftOperand", "2 + 3 = + 4 =", "9", "", 0, "", "9"},
    {"EqualsDoesNotRepeat", "2 + 3 = =", "5", "", 0, "", "5"},
    {"DigitAfterEqualsIsNewEntry", "2 + 3 = 4 =", "4", "", 0, "", "4"},
    {"OperatorFirstAfterClear", "+", "0", "+", 0, "", "0"},
    {"OperatorFirstAfterClearThenEquals", "+ 5 =", "5", "", 0, "", "5"},
    {"DivisionByZero", "8 / 0 =", "Divn. By Zero", Divide, 1, "", "0"},
    {"DivisionByZeroTestsTheExponent", "8 / 2 ^ 0 =", "Divn. By Zero", "^", 1, "", "0"},
    {"DivisionByZeroResetsTheChain", "8 / 0 = + 2 =", "2", "", 1, "", "2"},
    {"NegativeBaseOddPower", "2 +/- ^ 3 =", "-8", "", 0, "", "-8"},
    {"NegativeBaseEvenPower", "2 +/- ^ 2 =", "4", "", 0, "", "4"},
    {"NegativeBaseFractionalPower", "2 +/- ^ 0.5 =", "Not possible", "", 1, "", "0"},
    {"NotPossibleLosesPendingOperator", "5 + 2 +/- ^ 0.5 = 3 =", "3", "", 1, "", "3"},
    {"FunctionChangesTheExponent", "2 ^ 3 +/-", "-3", "^", 0, "", "-3"},
    {"FunctionChangesTheExponentThenEquals", "2 ^ 3 +/- =", "0.125", "", 0, "", "0.125"},
    {"OddRootOfNegative", "8 +/- root 3 =", "-2", "", 0, "", "-2"},
    {"OddNegativeIndexRootOfNegative", "8 +/- root 3 +/- =", "-0.5", "", 0, "", "-0.5"},
    {"EvenRootOfNegative", "8 +/- root 2 =", "Negative Root", "", 1, "", "0"},
    {"ZerothRootOfNegative", "8 +/- root 0 =", "Negative Root", "", 1, "", "0"},
    {"ZerothRoot", "8 root 0 =", "1", "", 0, "", "1"},
    {"RootOfZero", "0 root 5 =", "0", "", 0, "", "0"},
    {"ZeroToTheZero", "0 ^ 0 =", "0", "", 0, "", "0"},
    {"ZeroToNegativePower", "0 ^ 2 +/- =", "0", "", 0, "", "0"},
    {"NegativeExponent", "2 ^ 1 +/- =", "0.5", "", 0, "", "0.5"},
    {"CubeRootThroughTheLogarithm", "27 root 3 =", "3", "", 0, "", "3"},
    {"FractionalExponent", "2 ^ 0.5 =", "1.414213562373", "", 0, "", "1.4142135623731"},
    {"SecondPowerKeyTakesZeroBase", "3 ^ ^ 2 =", "0", "", 0, "", "0"},
    {"OperatorFinishesPowerWithZeroExponent", "3 ^ +", "1", "+", 0, "", "0"},
    {"OperatorAfterPowerKeyIsNoReplacement", "3 ^ + 4 =", "5", "", 0, "", "5"},
    {"EqualsAfterOperatorOnlyReplaces", "5 + =", "5", "+", 0, "", "0"},
    {"EqualsCodePendingActsAsNone", "5 + = 3 =", "3", "", 0, "", "3"},
    {"FunctionAfterOperatorOnlyReplaces", "5 + sqrt 4 =", "4", "", 0, "", "4"},
    {"PowerKeyEchoes", "8 ^", "8", "^", 0, "", "0"},
    {"RootKeyEchoes", "8 root", "8", "r", 0, "", "0"},
    {"MultiplyEchoesX", "8 *", "8", "x", 0, "", "0"},
    {"SubtractEchoesItself", "8 -", "8", "-", 0, "", "0"},
    {"EchoOffLeavesIndicator", "echo 8 / 2 ^", "2", "", 0, "", "0"},
    {"EqualsWritesMemoryIndicatorWithEchoOff", "8 / echo 2 =", "4", "M", 0, "", "4", "3"},
    {"EchoBackOnShowsFromNextOperator", "echo 8 / echo 2 -", "4", "-", 0, "", "0"},
    {"TooBigFirstOperatorShowsResult", "10 ^ 600 = *", "1E600", "x", 0, "", "0"},
    {"TooBigAtOperatorLeavesItPending", "10 ^ 600 = * 10 ^ 600 *", TooBig, "x", 1, "", "0"},
    {"TooBigThenEqualsUsesZeroLeftOperand", "10 ^ 600 = * 10 ^ 600 * 5 =", "0", "", 1, "", "0"},
    {"TooBigAtEquals", "10 ^ 1500 =", TooBig, "", 1, "", "0"},
    {"TooBigAtEqualsThenDigitStartsNew", "10 ^ 1500 = 7", "7", "", 1, "", "7"},
};
INSTANTIATE_TEST_SUITE_P(Operators, KeySequenceTest, ::testing::ValuesIn(OperatorRows), RowName);

// A function works at once on the entry and leaves the pending operator waiting: 2 + 9 sqrt = is 2
// + 3. It reads the entry's text, not a more exact value: 2 sqrt leaves 1.4142135623731, whose
// square is 2.00000000000001, and only "round" brings back 2. Straight after an operator there is
// no operand yet, so the key merely replaces that operator and 5 + sqrt 9 = gives 9.
const KeyRow FunctionRows[] = {
    {"FunctionInsideChain", "2 + 9 sqrt =", "5", "", 0, "", "5"},
    {"FunctionAfterOperatorIsNoFunction", "5 + sqrt 9 =", "9", "", 0, "", "9"},
    {"PercentAfterOperatorStillEchoes", "5 + %", "5", "%", 0, "", "0"},
    {"FunctionOnResult", "2 + 7 = sqrt", "3", "", 0, "", "3"},
    {"DigitAfterFunctionOnResultStartsNew", "2 + 7 = sqrt 5", "5", "", 0, "", "5"},
    {"FunctionKeepsEntryOpen", "1.50 +/-", "-1.5", "", 0, "", "-1.5"},
    {"DigitAppendedAfterSignChange", "1.50 +/- 2", "-1.52", "", 0, "", "-1.52"},
    {"SignChangeOfZeroShowsZero", "+/-", "0", "", 0, "", "0"},
    {"SquareRootOfTwo", "2 sqrt", "1.414213562373", "", 0, "", "1.4142135623731"},
    {"SquareWorksOnTheEntryText", "2 sqrt x^2", "2.000000000000", "", 0, "", "2.00000000000001"},
    {"RoundAfterSquare", "2 sqrt x^2 round", "2", "", 0, "", "2"},
    {"PercentWithoutPendingOperator", "10 %", "0", "%", 0, "", "0"},
    {"PercentAfterEqualsIsZero", "2 + 3 = 10 %", "0", "%", 0, "", "0"},
    {"FunctionsLeavePendingPower", "2 ^ 9 sqrt =", "8", "", 0, "", "8"},
    {"Reciprocal", "4 1/x", "0.25", "", 0, "", "0.25"},
    {"ReciprocalOfZero", "7 + 0 1/x", "Divn. By Zero", "+", 1, "", "0"},
    {"ReciprocalOfZeroLosesAddition", "7 + 0 1/x 3 =", "3", "", 1, "", "3"},
    {"LogarithmOfOne", "1 ln", "0", "", 0, "", "0"},
    {"LogarithmOfZero", "0 ln", "Not Possible  ", "", 1, "", "0"},
    {"LogarithmOfNegative", "2 +/- ln", "Not Possible  ", "", 1, "", "0"},
    {"LogarithmErrorKeepsEcho", "5 + 0 ln", "Not Possible  ", "+", 1, "", "0"},
    {"SquareRootOfZero", "0 sqrt", "0", "", 0, "", "0"},
    {"SquareRootOfNegative", "4 +/- sqrt", "Negative root ", "", 1, "", "0"},
    {"SquareRootErrorLosesPendingPower", "2 ^ 4 +/- sqrt 3 =", "3", "", 1, "", "3"},
    {"ArcSineOfOneDegrees", "1 asn", "90", "", 0, "", "90"},
    {"ArcSineOfMinusOneDegrees", "1 +/- asn", "-90", "", 0, "", "-90"},
    {"ArcSineOfHalfDegrees", "0.5 asn", "30", "", 0, "", "30"},
    {"ArcCosineOfZeroDegrees", "0 acs", "90", "", 0, "", "90"},
    {"ArcCosineOfHalf", "0.5 acs", "60", "", 0, "", "60"},
    {"ArcCosineOfMinusHalfIsNegative", "0.5 +/- acs", "-60", "", 0, "", "-60"},
    {"ArcCosineOfOne", "1 acs", "0", "", 0, "", "0"},
    {"ArcCosineOfMinusOneShowsZero", "1 +/- acs", "0", "", 0, "", "0"},
    {"ArcTangentOfOne", "1 atn", "45", "", 0, "", "45"},
    {"TangentOf45", "45 tan", "1", "", 0, "", "1"},
    {"CosineOf60", "60 cos", "0.5", "", 0, "", "0.5"},
    {"SineOf30", "30 sin", "0.5", "", 0, "", "0.5"},
    {"SineOf180RoundsToZeroText", "180 sin", "0.000000000000", "", 0, "", "0.0000000000000000"},
    {"ArcSineOfHalfRadians", "deg 0.5 asn", "0.523598775598", "", 0, "", "0.523598775598299"},
    {"ArcSineOfOneRadians", "deg 1 asn", "1.570796326794", "", 0, "", "1.5707963267949"},
    {"ArcCosineOfZeroRadians", "deg 0 acs", "1.570796326794", "", 0, "", "1.5707963267949"},
    {"SineOfHugeRadiansIsZero", "deg 10000000000 x^2 sin", "0", "", 0, "", "0"},
    {"CosineOfHugeRadiansIsZero", "deg 10000000000 x^2 cos", "0", "", 0, "", "0"},
    {"TangentOfHugeRadians", "deg 10000000000 x^2 tan", "9999999999999", "", 0, "",
     "9999999999999"},
    {"SineOfHugeDegreesIsZero", "24494897428 x^2 sin", "0", "", 0, "", "0"},
    {"TangentOfHugeDegrees", "24494897428 x^2 tan", "9999999999999", "", 0, "", "9999999999999"},
    {"SwitchLeavesTheDisplay", "30 deg", "30", "", 0, "", "30"},
    {"SineOf30Radians", "30 deg sin", "-0.98803162409", "", 0, "", "-0.988031624092862"},
    {"SwitchBackToDegrees", "deg deg 30 sin", "0.5", "", 0, "", "0.5"},
    {"ExponentialOfOne", "1 e^x", "2.718281828459", "", 0, "", "2.71828182845905"},
    {"ExponentialTooBig", "2301 e^x", TooBig, "", 1, "", "0"},
    {"SquareOfHugeTooBig", "10000 * 1000000000000 x^2 x^2 % 0 x^2", TooBig, "%", 1, "", "0"},
    {"RoundHalfUp", "2.5 round", "3", "", 0, "", "3"},
    {"RoundHalfAwayFromZero", "2.5 +/- round", "-3", "", 0, "", "-3"},
    {"RoundDown", "2.4999 round", "2", "", 0, "", "2"},
    {"RoundToNegativeZeroShowsZero", "0.4 +/- round", "0", "", 0, "", "0"},
    {"PiIgnoredAfterTypedNumber", "5 pi", "5", "", 0, "", "5"},
    {"PiAsRightOperand", "5 + pi =", "8.141592653589", "", 0, "", "8.14159265358979"},
    {"PiTimesTwoUsesTheEntryText", "2 * pi =", "6.283185307179", "", 0, "", "6.28318530717958"},
    {"PiTwiceActsOnce", "pi pi", "3.141592653589", "", 0, "", "3.14159265358979"},
    {"PeriodAfterPiIgnored", "pi .", "3.141592653589", "", 0, "", "3.14159265358979"},
    {"PiAfterEquals", "2 + 3 = pi", "3.141592653589", "", 0, "", "3.14159265358979"},
    {"OperatorAfterPiIsRealOperation", "5 + pi + 1 =", "9.141592653589", "", 0, "",
     "9.14159265358979"},
};
INSTANTIATE_TEST_SUITE_P(Functions, KeySequenceTest, ::testing::ValuesIn(FunctionRows), RowName);

// Memory keys do not end the entry: 12 M+ 3 leaves 12 in the register and 123 in the entry. The
// limit is tested on the sum, so 6E998 + 6E998 = 1.2E999 is refused and the register keeps 6E998.
// A start text may itself lie beyond the limit, as 5E4000 does; it can then be cleared but not
// recalled or added to.
const KeyRow MemoryRows[] = {
    {"AddAfterOperatorAddsZero", "5 + M+ MR", "0", "", 0, "", "0"},
    {"AddAfterOperatorReplacesEchoWithM", "5 + M+", "5", "M", 0, "", "0", "4"},
    {"AddAfterOperatorBlanksEcho", "5 + M+", "5", "", 0, "", "0"},
    {"AddResultAfterEquals", "2 + 3 = M+", "5", "M", 0, "", "5"},
    {"RecallStoredResult", "2 + 3 = M+ C MR", "5", "M", 0, "", "5"},
    {"AddUsesTheEntryText", "1 / 3 = M+ C MR", "0.333333333333", "M", 0, "",
     "0.333333333333333"},
    {"MemoryKeysDoNotEndTheEntry", "12 M+ 3", "123", "M", 0, "", "123"},
    {"MemoryKeysDoNotEndTheEntryRegister", "12 M+ 3 C MR", "12", "M", 0, "", "12"},
    {"AddAfterErrorAddsZero", "8 / 0 = M+", "Divn. By Zero", "", 1, "", "0"},
    {"SubtractEqualLeavesZero", "7 M+ M-", "7", "", 0, "", "7"},
    {"SubtractGoesNegative", "3 M- MR", "-3", "M", 0, "", "-3"},
    {"ClearMemoryBlanksEcho", "5 + MC", "5", "", 0, "", "0", "4"},
    {"ClearMemoryThenRecall", "MC MR", "0", "", 0, "", "0", "4"},
    {"StoreLimit", "MR M+", NotStored, "M", 1, "", "6E998", "6E998"},
    {"StoreLimitKeepsEntryForEquals", "MR M+ =", "6E998", "M", 1, "", "6E998", "6E998"},
    {"StoreLimitKeepsTheRegister", "MR M+ C MR", "6E998", "M", 1, "", "6E998", "6E998"},
    {"StoreLimitOnSubtract", "MR +/- M-", NotStored, "M", 1, "", "-6E998", "6E998"},
    {"StoreLimitLeavesIndicator", "MR + MR M+", NotStored, "+", 1, "", "6E998", "6E998"},
    {"StoreLimitSilentWithWarningOff", "warning MR M+", NotStored, "M", 0, "", "6E998", "6E998"},
    {"RecallThenDigitAppends", "2 + 3 = MR 4", "124", "M", 0, "", "124", "12"},
    {"RecallZeroThenDigitReplaces", "MR 5", "5", "", 0, "", "5"},
    {"RecallLongTextThenDigitBeeps", "MR 5", "0.333333333333", "M", 1, "", "0.333333333333333",
     "0.333333333333333"},
    {"RecallAsRightOperand", "5 + MR =", "12", "M", 0, "", "12", "7"},
    {"PiIgnoredAfterRecall", "MR pi", "7", "M", 0, "", "7", "7"},
    {"RecallAppends", "MR 3", "53", "M", 0, "", "53", "5"},
    {"OperatorAfterRecallIsRealOperation", "5 + MR + 1 =", "13", "M", 0, "", "13", "7"},
    {"RegisterTextShowsM", "", "0", "M", 0, "", "0", "1.5E3"},
    {"RecallRegisterText", "MR", "1500", "M", 0, "", "1500", "1.5E3"},
    {"RecallBeyondLimitIsTooBig", "MR", TooBig, "M", 1, "", "0", "5E4000"},
    {"AddWithRegisterBeyondLimitNotStored", "M+", NotStored, "M", 1, "", "0", "5E4000"},
    {"ClearRegisterBeyondLimit", "MC MR", "0", "", 0, "", "0", "5E4000"},
    {"UnreadableRegisterText", "", "0", "", 0, "'abc' is not a valid floating point value.", "0",
     "abc"},
    {"UnreadableRegisterLeavesZero", "MR", "0", "", 0, "'abc' is not a valid floating point value.",
     "0", "abc"},
    {"EmptyRegisterText", "", "0", "", 0, "'' is not a valid floating point value.", "0", ""},
    {"UnreadableEntryLeavesRegister", "2 + 10000000 x^2 . M+ CE 3 = C MR", "7", "M", 0,
     "'1E14.' is not a valid floating point value.", "7", "7"},
    {"MemorySumOverflow", "1000 * 1000000000000 x^2 x^2 % 31 M+", "1E4931", "%", 0, Overflow,
     "1E4931", "1.1E4932"},
};
INSTANTIATE_TEST_SUITE_P(Memory, KeySequenceTest, ::testing::ValuesIn(MemoryRows), RowName);

// A fault opens a box without a beep and leaves the entry, unlike the error texts on the display.
// Several rows build numbers that no calculation would show: 1000 * 1E48 % gives 1E49, and typing
// 31 behind it makes 1E4931, close to the end of the extended range. Likewise 10000000 x^2 gives
// 1E14, and a period behind it makes "1E14.", which cannot be read.
const KeyRow FaultRows[] = {
    {"ArcSineAboveOne", "1.5 asn", "1.5", "", 0, Invalid, "1.5"},
    {"DigitAppendedAfterFault", "1.5 asn 2", "1.52", "", 0, Invalid, "1.52"},
    {"ClearEntryAfterFaultGoesOn", "1.5 asn CE 0.5 asn", "30", "", 0, Invalid, "30"},
    {"ArcCosineBelowMinusOne", "2 +/- acs", "-2", "", 0, Invalid, "-2"},
    {"ExponentialOverflow", "11357 e^x", "11357", "", 0, Overflow, "11357"},
    {"IndexOutsideSixtyFourBits", "2 ^ 10000000000 x^2 =", "1E20", "^", 0, Invalid, "1E20"},
    {"IndexFaultRepeatsAtEveryEquals", "2 ^ 10000000000 x^2 = =", "1E20", "^", 0,
     "Invalid floating point operation. | Invalid floating point operation.", "1E20"},
    {"IndexFaultClearedByClear", "2 ^ 10000000000 x^2 = C 2 =", "2", "", 0, Invalid, "2"},
    {"IndexFaultClearEntryAndNewExponent", "2 ^ 10000000000 x^2 = CE 3 =", "8", "", 0, Invalid,
     "8"},
    {"PowerOverflow", "2 ^ 100000 =", "100000", "^", 0, Overflow, "100000"},
    {"DivisionByZeroFromPower", "8 / 0 ^ 2 =", "2", "^", 0, ZeroDivide, "2"},
    {"NextEqualsDividesByTheEntry", "8 / 0 ^ 2 = =", "4", "", 0, ZeroDivide, "4"},
    {"ZeroByZeroFromPowerIsInvalid", "0 / 0 ^ 2 =", "2", "^", 0, Invalid, "2"},
    {"EntryUnreadableAtOperator", "10000000 x^2 . +", "1E14.", "+", 0,
     "'1E14.' is not a valid floating point value.", "1E14."},
    {"EntryUnreadableThenClearEntry", "10000000 x^2 . + CE 5 =", "5", "", 0,
     "'1E14.' is not a valid floating point value.", "5"},
    {"EntryUnreadableAtPowerKey", "10000000 x^2 . ^", "1E14.", "", 0,
     "'1E14.' is not a valid floating point value.", "1E14."},
    {"EntryUnreadableAtFunction", "10000000 x^2 . sqrt", "1E14.", "", 0,
     "'1E14.' is not a valid floating point value.", "1E14."},
    {"EntryExponentBeyondRange", "1000 * 1000000000000 x^2 x^2 % 99 +", "1E4999", "+", 0,
     "'1E4999' is not a valid floating point value.", "1E4999"},
    {"EntryExponentDigitLeftOver", "10000000 x^2 999 =", "1E14999", "", 0,
     "'1E14999' is not a valid floating point value.", "1E14999"},
    {"ArcSineOverflowsInItsSquareFirst", "1000 * 1000000000000 x^2 % 00 asn", "1E2500", "%", 0,
     Overflow, "1E2500"},
    {"SquareOverflow", "1000 * 1000000000000 x^2 x^2 % 31 x^2", "1E4931", "%", 0, Overflow,
     "1E4931"},
    {"ProductOverflow", "1000 * 1000000000000 x^2 x^2 % 31 =", "1E4931", "%", 0, Overflow,
     "1E4931"},
    {"PercentOverflow", "1000 * 1000000000000 x^2 x^2 % 31 %", "1E4931", "%", 0, Overflow,
     "1E4931"},
    {"ComputesNormallyAfterFault", "1.5 asn C 2 + 2 =", "4", "", 0, Invalid, "4"},
};
// This table also holds the counterpart of the zero-divisor test among the operators. In 8 / 0 ^ 2
// = the entry is 2, so no error text appears; the power gives 0 and the division by it faults. The
// power is finished by then, so the next "=" divides 8 by the entry 2 and gives 4.
INSTANTIATE_TEST_SUITE_P(Faults, KeySequenceTest, ::testing::ValuesIn(FaultRows), RowName);

// --- What a fault leaves -------------------------------------------------------

// Every field of the state and what the window shows, as text, so that a
// fault can be checked to change exactly the fields it should.
using Fields = std::map<std::string, std::string>;

// 21 significant digits tell any two extended values with a 64-bit mantissa apart, so equal texts
// mean equal numbers, and a negative zero shows as "-0". The L in the format requires a long
// double argument; the longest text stays far below 64 characters.
std::string Num(Extended value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}

// The map is filled by hand, so a new field of the state is checked for faults only once it has a
// line here. The keys are the names that the rows' lists of changes use. Focus moves and beeps are
// running counts of the window, which makes a single extra beep during a fault visible.
Fields Snapshot(const Calculator& calculator, const RecordingWindow& window)
{
    const CalculatorState& s = calculator.State();
    return {
        {"OperandValue", Num(s.OperandValue)},
        {"Value", Num(s.Value)},
        {"MemoryValue", Num(s.MemoryValue)},
        {"TurnUnits", Num(s.TurnUnits)},
        {"TurnRadians", Num(s.TurnRadians)},
        {"PowerBase", Num(s.PowerBase)},
        {"LastKey", s.LastKey.Str()},
        {"EntryText", s.EntryText.Str()},
        {"OperandText", s.OperandText.Str()},
        {"PendingOp", std::string(1, s.PendingOp)},
        {"PowerKind", std::string(1, s.PowerKind)},
        {"ShowOperator", s.ShowOperator ? "true" : "false"},
        {"ExtendedView", s.ExtendedView ? "true" : "false"},
        {"DegreeMode", s.DegreeMode ? "true" : "false"},
        {"PowerPending", s.PowerPending ? "true" : "false"},
        {"AudibleWarning", s.AudibleWarning ? "true" : "false"},
        {"PowerIndex", std::to_string(s.PowerIndex)},
        {"display", window.Display()},
        {"indicator", window.Indicator()},
        {"focus moves", std::to_string(window.FocusMoves())},
        {"beeps", std::to_string(window.Beeps())},
    };
}

struct FaultStateRow {
    const char* name;
    const char* memory;
    const char* setup;  // keys before the faulting key
    const char* key;
    const char* box;
    // The value is the text that Snapshot gives for the field, or "+1" for a count that rises by
    // one from whatever the setup left. An empty list demands that the fault changes nothing.
    std::vector<std::pair<std::string, std::string>> changed;  // all other fields stay
};

// The rows fix how far a key gets before it faults. With an exponent of 1E20 the index cannot be
// rounded, so the 3 left by the earlier 2 ^ 3 stays in PowerIndex. With 100000 the index is stored
// first and the power overflows afterwards, so PowerIndex changes. In the same way M+ moves the
// focus before it reads the entry. Reordering such steps in the engine breaks these rows even if
// all results stay right.
const FaultStateRow FaultStateRows[] = {
    {"ReadingEntryLeavesOnlyTheEcho", nullptr, "2 + 10000000 x^2 .", "*",
     "'1E14.' is not a valid floating point value.", {{"indicator", "x"}}},
    {"FunctionLeavesTheNumbersRead", nullptr, "7 + 2 ^ 1.5", "asn", Invalid,
     {{"Value", Num(1.5L)}, {"OperandValue", Num(7)}}},
    {"ExponentialLeavesTheNumbersRead", nullptr, "3 + 11357", "e^x", Overflow,
     {{"Value", Num(11357)}, {"OperandValue", Num(3)}}},
    {"IndexFaultLeavesPowerPendingAndIndex", nullptr, "2 ^ 3 = 4 + 2 ^ 10000000000 x^2", "=",
     Invalid, {}},
    {"PowerOverflowSetsTheIndex", nullptr, "4 + 2 ^ 100000", "=", Overflow,
     {{"Value", Num(100000)}, {"OperandValue", Num(4)}, {"PowerIndex", "100000"}}},
    {"DivisionAfterPowerFinishesThePower", nullptr, "8 / 0 ^ 2", "=", ZeroDivide,
     {{"Value", Num(0)}, {"OperandValue", Num(8)}, {"PowerPending", "false"}, {"PowerIndex", "2"}}},
    {"PowerKeyReadingSetsKindAndLastKey", nullptr, "5 ^ 2 = 10000000 x^2 .", "root",
     "'1E14.' is not a valid floating point value.",
     {{"PowerPending", "true"}, {"PowerKind", "r"}, {"LastKey", "r"}}},
    {"MemoryReadingMovesOnlyTheFocus", "7", "2 + 10000000 x^2 .", "M+",
     "'1E14.' is not a valid floating point value.", {{"focus moves", "+1"}}},
    {"MemorySumOverflowMovesOnlyTheFocus", "1.1E4932", "1000 * 1000000000000 x^2 x^2 % 31", "M+",
     Overflow, {{"focus moves", "+1"}}},
    {"SquareOverflowKeepsTheEntry", nullptr, "1000 * 1000000000000 x^2 x^2 % 31", "x^2", Overflow,
     {{"Value", Num(1e4931L)}}},
    {"ProductOverflowKeepsTheChain", nullptr, "1000 * 1000000000000 x^2 x^2 % 31", "=", Overflow,
     {{"Value", Num(1e4931L)}}},
};

void PrintTo(const FaultStateRow& row, std::ostream* out)
{
    *out << row.name << " [" << row.setup << " | " << row.key << "]";
}

class FaultStateTest : public ::testing::TestWithParam<FaultStateRow> {};

// Takes a snapshot before the faulting key, writes the row's changes into it and compares it with
// a snapshot taken after the key. Fields that the row does not name are thereby checked for
// staying as they were.
TEST_P(FaultStateTest, ChangesExactlyWhatWasDoneBeforeTheFault)
{
    const FaultStateRow& row = GetParam();
    Calculator calculator;
    KeyDriver driver(calculator);
    const Played setup = Play(driver, row.setup, row.memory);
    // A fault already raised in the setup would change the state that the comparison starts from,
    // so the test stops here and does not blame the last key.
    ASSERT_EQ(setup.boxes, "") << "the setup must not fault";
    Fields expected = Snapshot(calculator, driver.Window());
    for (const auto& [field, value] : row.changed) {
        // Indexing a map adds a missing key, so a misspelt field name would slip into the
        // expectations; the check stops at the row's mistake instead.
        ASSERT_EQ(expected.count(field), 1u) << field;
        // The count is read back from its text and raised: "12" with "+1" is expected as "13". The
        // row thus does not depend on how often its setup moved the focus.
        expected[field] = value == "+1" ? std::to_string(std::stoi(expected[field]) + 1) : value;
    }
    const KeyOutcome outcome = driver.Press(row.key);
    EXPECT_EQ(outcome.boxText, row.box);
    const Fields after = Snapshot(calculator, driver.Window());
    // Both snapshots come from the same function and have the same keys, so the lookup cannot
    // miss. The expectation does not end the loop, and one run names all fields that differ.
    for (const auto& [field, value] : expected)
        EXPECT_EQ(after.at(field), value) << field;
}

// A lambda is used because RowName takes the parameter type of the key rows. The prefix Faults may
// appear again, since it belongs to another fixture here.
INSTANTIATE_TEST_SUITE_P(Faults, FaultStateTest, ::testing::ValuesIn(FaultStateRows),
                         [](const ::testing::TestParamInfo<FaultStateRow>& info) {
                             return std::string(info.param.name);
                         });

// Rounding of the power's index: to nearest, ties to even, and only a value
// that rounds into the signed 64-bit range is accepted.
TEST(Round64, RoundsToEvenWithinSixtyFourBitsOrFaults)
{
    // The limits need a 64-bit mantissa. 9223372036854775807.5 is exact there and ties to the even
    // 2^63, one past the range, so it must fault; as a double it would already be 2^63 before the
    // call. The range is not symmetric: -2^63 is accepted and +2^63 is not. Where a fault is
    // expected, the last column is not read.
    const struct {
        const char* name;
        Extended index;
        bool faults;
        std::int64_t rounded;
    } rows[] = {
        {"HalfToEvenZero", 0.5L, false, 0},
        {"HalfToEvenTwo", 2.5L, false, 2},
        {"MinusHalfToEvenMinusTwo", -2.5L, false, -2},
        {"BeyondThirtyTwoBits", 4294967299.0L, false, 4294967299},
        {"LargestInRange", 9223372036854775807.0L, false, INT64_MAX},
        {"HalfBelowTwoTo63RoundsToEvenBeyond", 9223372036854775807.5L, true, 0},
        {"TwoTo63", 9223372036854775808.0L, true, 0},
        {"SmallestInRange", -9223372036854775808.0L, false, INT64_MIN},
        {"BelowSmallest", -9223372036854775809.0L, true, 0},
        {"TenTo20", 1e20L, true, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.faults)
            EXPECT_THROW(checked::Round64(row.index), EInvalidOp);
        else
            EXPECT_EQ(checked::Round64(row.index), row.rounded);
    }
}

// --- Results that hinge on the platform's sine and cosine ------------------------

TEST(Trigonometry, TangentOf90DegreesIsAHugeNegativeNumber)
{
    Calculator calculator;
    KeyDriver driver(calculator);
    const Played played = Play(driver, "90 tan");
    const Extended value = calculator.State().Value;
    // Pi rounded to extended lies about 5E-20 above the true value, so half of it is about 2.5E-20
    // past the right angle. The tangent there is negative and near -4E19. The bounds and the check
    // of sign and exponent leave the digits open, as they depend on the platform's tangent.
    EXPECT_LT(value, -1e19L);
    EXPECT_GT(value, -1e20L);
    const std::string entry = played.last.entry;
    EXPECT_EQ(entry.substr(0, 1), "-");
    EXPECT_EQ(entry.substr(entry.size() - 3), "E19");
}

TEST(Trigonometry, SineOf180DegreesIsTinyButNotZero)
{
    Calculator calculator;
    KeyDriver driver(calculator);
    Play(driver, "180 sin");
    const Extended value = calculator.State().Value;
    EXPECT_NE(value, 0);
    // The sine of the extended Pi is about -5E-20, the amount by which the constant misses the
    // true value. The bound leaves room for the platform's last digits while still telling this
    // from a coarser constant, which would give about 1E-16.
    EXPECT_LT(std::fabs(value), 1e-18L);
    // The shown text reads back as 0, so a later key works with 0.
    EXPECT_EQ(Play(driver, "180 sin + 1 =").last.entry, "1");
}

// --- Start state, helpers, the window interface ----------------------------------

TEST(CalculatorState, EachCalculatorHasAStateOfItsOwn)
{
    Calculator used;
    KeyDriver usedDriver(used);
    // Changes the register, the angle mode, the echo and the warning, and leaves an operator
    // pending. The checks below each catch one of these leaking: 0.5 needs degrees, 0 an empty
    // register, the beep a warning that is on, and the "+" an echo that is on.
    Play(usedDriver, "5 m+ deg echo warning 9 +");

    Calculator fresh;
    KeyDriver driver(fresh);
    EXPECT_EQ(Play(driver, "30 sin").last.display, "0.5");
    EXPECT_EQ(Play(driver, "mr").last.display, "0");
    // The chain works from left to right, so this divides 9 by 0.
    const Played added = Play(driver, "1 + 8 / 0 =");
    EXPECT_EQ(added.last.display, "Divn. By Zero");
    EXPECT_EQ(added.beeps, 1);
    EXPECT_EQ(driver.Press("+").indicator, "+");
}

TEST(WindowAttachment, EndsWithItsOwnerAndGivesTheCalculatorBackToTheWindowBefore)
{
    Calculator calculator;
    RecordingWindow first;
    WindowAttachment attached(calculator, first);
    {
        // The driver's window is attached on top of the first one and takes over the display until
        // the block ends.
        KeyDriver driver(calculator);
        EXPECT_EQ(driver.Press("7").display, "7");
    }
    // The driver's window is gone: the keys reach the first window again.
    calculator.Perform(Action::Digit8);
    // The 7 was typed while the other window was attached. It still counts because the entry lives
    // in the calculator and a window merely shows it.
    EXPECT_EQ(first.Display(), "78");
    calculator.Perform(Action::Clear);
    EXPECT_EQ(first.Display(), "0");
}

TEST(WindowAttachment, AnEndedAttachmentLeavesNoWindow)
{
    Calculator calculator;
    {
        RecordingWindow window;
        // Declared after the window, so the attachment ends while the window still exists.
        WindowAttachment attached(calculator, window);
        calculator.Perform(Action::Digit7);
    }
    // Nothing may reach the window that is gone (AddressSanitizer would say).
    calculator.Perform(Action::MemoryPlus);
    calculator.Perform(Action::Clear);
    // Keys calculate without a window too: the 7 went into the empty register, and C leaves the
    // register alone.
    EXPECT_EQ(calculator.State().MemoryValue, 7);
}

// Printing 21 digits shows a constant that was rounded through double on its way: Pi would then
// read 3.141592653589793116. Such a loss would also shift the trigonometric results that the tests
// above expect.
TEST(CalculatorState, ConstantsAreTheNearestExtendedValues)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", Pi);
    EXPECT_STREQ(text, "3.14159265358979323851");
    std::snprintf(text, sizeof text, "%.21Lg", TwoPi);
    EXPECT_STREQ(text, "6.28318530717958647703");
    std::snprintf(text, sizeof text, "%.21Lg", Pi180);
    EXPECT_STREQ(text, "565.486677646162782918");
}

TEST(CalculatorState, FirstActivationShowsZeroInDegreeModeWithEcho)
{
    Calculator calculator;
    KeyDriver driver(calculator);
    const KeyOutcome start = driver.Start();
    EXPECT_EQ(start.display, "0");
    EXPECT_EQ(start.indicator, "");
    EXPECT_EQ(start.entry, "0");
    EXPECT_EQ(start.beeps, 0);
    EXPECT_TRUE(calculator.State().DegreeMode);
    EXPECT_TRUE(calculator.State().ShowOperator);
}

// The texts have a fixed capacity, 20 characters for the two numbers and one for the last key. A
// longer text is cut at its end without a fault, so 25 digits keep their first 20.
TEST(CalculatorState, TextsKeepTheirFirstCharacters)
{
    CalculatorState s;
    s.EntryText = std::string("1234567890123456789012345");
    s.OperandText = std::string("abcdefghijklmnopqrstuvwxyz");
    s.LastKey = std::string("+-");
    EXPECT_EQ(s.EntryText.Str(), "12345678901234567890");
    EXPECT_EQ(s.OperandText.Str(), "abcdefghijklmnopqrst");
    EXPECT_EQ(s.LastKey.Str(), "+");
}

// C resets the calculation and nothing else, then shows the entry.
TEST(Clear, ResetsTheCalculationOnly)
{
    // The fields that C resets start with values other than those it leaves, so a forgotten reset
    // shows. The fields it must keep are set as well, for instance a filled register and radian
    // mode, so that replacing the whole state by a new one would fail.
    CalculatorState s;
    s.OperandValue = 1;
    s.Value = 2;
    s.PowerBase = 3;
    s.PowerPending = true;
    s.LastKey = std::string("+");
    s.PendingOp = '+';
    s.PowerKind = 'r';
    s.EntryText = std::string("12");
    s.OperandText = std::string("34");
    s.MemoryValue = 5;
    // Radian mode goes with 1 in both turn fields, as the switch key itself sets them; the three
    // belong together.
    s.DegreeMode = false;
    s.TurnUnits = 1;
    s.TurnRadians = 1;
    s.ShowOperator = false;
    s.ExtendedView = true;
    s.AudibleWarning = false;
    s.PowerIndex = 7;
    Calculator calculator(s);
    RecordingWindow window;
    WindowAttachment attached(calculator, window);
    calculator.Perform(Action::Clear);
    const CalculatorState& after = calculator.State();
    EXPECT_EQ(after.OperandValue, 0);
    EXPECT_EQ(after.Value, 0);
    EXPECT_EQ(after.PowerBase, 0);
    EXPECT_FALSE(after.PowerPending);
    EXPECT_EQ(after.LastKey.Str(), "");
    // The character '0' stands for no pending operator, and PowerKind uses it likewise. It is not
    // the null character, which neither field may hold.
    EXPECT_EQ(after.PendingOp, '0');
    EXPECT_EQ(after.PowerKind, '0');
    EXPECT_EQ(after.EntryText.Str(), "0");
    EXPECT_EQ(after.OperandText.Str(), "0");
    EXPECT_EQ(after.MemoryValue, 5);
    EXPECT_FALSE(after.DegreeMode);
    EXPECT_EQ(after.TurnUnits, 1);
    EXPECT_EQ(after.TurnRadians, 1);
    EXPECT_FALSE(after.ShowOperator);
    EXPECT_TRUE(after.ExtendedView);
    EXPECT_FALSE(after.AudibleWarning);
    EXPECT_EQ(after.PowerIndex, 7);
    EXPECT_EQ(window.Display(), "0");
    // The register is not zero, so the indicator shows M even though the operator echo is off.
    EXPECT_EQ(window.Indicator(), "M");
    EXPECT_EQ(window.FocusMoves(), 1);
}

// The display takes the first 14 characters of what a key shows.
TEST(ShowText, ShowsTheFirst14Characters)
{
    // The reciprocal of 8100 is 0.000123456790123457, 20 characters, of which the display keeps
    // the first 14. The error texts are exactly 14 long, and "15" shows that a short text is not
    // padded.
    const struct {
        const char* memory;
        const char* setup;
        const char* key;
        const char* shown;
    } rows[] = {
        {nullptr, "10 ^ 1500", "=", "Too  Big      "},
        {"6E998", "MR", "M+", "Not stored    "},
        {nullptr, "8100", "1/x", "0.000123456790"},
        {nullptr, "1", "5", "15"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setup);
        Calculator calculator;
        KeyDriver driver(calculator);
        Play(driver, row.setup, row.memory);
        EXPECT_EQ(driver.Press(row.key).display, row.shown);
    }
}

TEST(ShowText, LaterKeysReadAllTwentyCharactersOfTheEntry)
{
    Calculator calculator;
    KeyDriver driver(calculator);
    driver.Start();
    driver.Press("8100");
    const KeyOutcome shown = driver.Press("1/x");
    EXPECT_EQ(shown.entry, "0.000123456790123457");
    EXPECT_EQ(shown.display, "0.000123456790");
    EXPECT_EQ(driver.Press("*").display, "0.000123456790");
    EXPECT_EQ(driver.Press("10000000000").entry, "10000000000");
    // The last digits prove which text was read: 0.000123456790123457 times 10000000000 is
    // 1234567.90123457, whereas the shown 0.000123456790 would give 1234567.9.
    EXPECT_EQ(driver.Press("=").entry, "1234567.90123457");
}

TEST(DegRadButtonClick, SwitchesModeCaptionAndTurnAndMovesTheFocus)
{
    Calculator calculator;
    KeyDriver driver(calculator);
    driver.Start();
    // A reference to the live state, so the checks after both key presses see the current values
    // without asking again.
    const CalculatorState& s = calculator.State();
    const int focusBefore = driver.Window().FocusMoves();
    driver.Press("deg");
    EXPECT_FALSE(s.DegreeMode);
    EXPECT_EQ(driver.Window().DegRadCaption(), "deg/RAD");
    // TurnUnits and TurnRadians describe one full turn, in the entry's unit and in radians. 1 and
    // 1 leave an angle as it is; 360 and TwoPi make 90 degrees a quarter of TwoPi. Changing one
    // without the other would scale all angles wrongly.
    EXPECT_EQ(s.TurnUnits, 1);
    EXPECT_EQ(s.TurnRadians, 1);
    EXPECT_EQ(driver.Window().FocusMoves(), focusBefore + 1);
    driver.Press("deg");
    EXPECT_TRUE(s.DegreeMode);
    EXPECT_EQ(driver.Window().DegRadCaption(), "DEG/rad");
    EXPECT_EQ(s.TurnUnits, 360);
    EXPECT_EQ(s.TurnRadians, TwoPi);
    EXPECT_EQ(driver.Window().FocusMoves(), focusBefore + 2);
}

// Which keys move the focus to the equals key, and how often.
TEST(Focus, MovesToTheEqualsKeyWhereTheKeysSay)
{
    // Keys without effect, such as a refused digit or an ignored period, leave the focus alone. A
    // function that faults has not moved it yet, while M+ moves it before reading the entry and so
    // counts 1 even when the reading faults. M+ counts 2 when the sum is not stored, because
    // showing the text moves the focus once more.
    const struct {
        const char* name;
        const char* memory;
        const char* setup;
        const char* key;
        int moves;
    } rows[] = {
        {"Digit", nullptr, "", "5", 1},
        {"RefusedDigit", nullptr, "9999999999999", "9", 0},
        {"IgnoredPeriod", nullptr, "1.5", ".", 0},
        {"PowerKey", nullptr, "2", "^", 0},
        {"RootKey", nullptr, "2", "root", 0},
        {"PiWithoutEffect", nullptr, "5", "pi", 0},
        {"PiWithEffect", nullptr, "", "pi", 1},
        {"Switch", nullptr, "", "deg", 1},
        {"MemoryClear", nullptr, "", "MC", 1},
        {"MemoryAddBeforeItsFault", nullptr, "10000000 x^2 .", "M+", 1},
        {"MemoryAddNotStored", "6E998", "MR", "M+", 2},
        {"OperatorReplacement", nullptr, "2 +", "-", 0},
        {"Echo", nullptr, "", "echo", 0},
        {"Operator", nullptr, "2", "+", 1},
        {"DivisionByZeroText", nullptr, "8 / 0", "=", 1},
        {"TooBig", nullptr, "2301", "e^x", 1},
        {"FunctionFault", nullptr, "1.5", "asn", 0},
        {"NotPossible", nullptr, "2 +/- ^ 0.5", "=", 1},
        {"ClearEntry", nullptr, "5", "CE", 1},
        {"Clear", nullptr, "5", "C", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Calculator calculator;
        KeyDriver driver(calculator);
        Play(driver, row.setup, row.memory);
        // The start and the setup keys move the focus as well, so the count is taken here and only
        // the difference belongs to the key under test.
        const int before = driver.Window().FocusMoves();
        driver.Press(row.key);
        EXPECT_EQ(driver.Window().FocusMoves() - before, row.moves);
    }
}

// A window that logs the order of the engine's calls.
class EventLogWindow : public CalculatorWindow {
public:
    // Square brackets mark the display and braces the indicator, so a single string shows both the
    // texts and their order relative to the beep.
    void SetDisplayCaption(const std::string& text) override { m_log += "[" + text + "]"; }
    void SetIndicatorCaption(const std::string& text) override { m_log += "{" + text + "}"; }
    void FocusEqualsButton() override {}
    void Beep() override { m_log += "beep"; }
    void SetDegRadCaption(const std::string&) override {}
    // Returns the log and leaves it empty, so the next check sees only later calls. A plain move
    // would leave the member in an unspecified state.
    std::string Take() { return std::exchange(m_log, std::string()); }

private:
    std::string m_log;
};

// The order of beep and text differs from error to error, and so does the wording: "Not possible"
// from a power has a small p and no padding, "Not Possible  " from the logarithm has a capital and
// two blanks. The texts must not be merged.
TEST(ErrorTexts, BeepBeforeOrAfterTheTextAsEachErrorHasIt)
{
    Calculator calculator;
    EventLogWindow window;
    WindowAttachment attached(calculator, window);

    calculator.Perform(Action::Digit8);
    calculator.Perform(Action::Divide);
    calculator.Perform(Action::Digit0);
    // Drops what the setup keys logged, so that the comparison covers the calls of the next key
    // alone.
    window.Take();
    calculator.Perform(Action::Equals);
    EXPECT_EQ(window.Take(), "[Divn. By Zero]beep");

    calculator.Perform(Action::Digit0);
    window.Take();
    calculator.Perform(Action::NaturalLog);
    EXPECT_EQ(window.Take(), "[Not Possible  ]beep");

    calculator.Perform(Action::Digit2);
    calculator.Perform(Action::ChangeSign);
    calculator.Perform(Action::NthPower);
    calculator.Perform(Action::Period);
    calculator.Perform(Action::Digit5);
    window.Take();
    calculator.Perform(Action::Equals);
    // This error also loses the pending operator, hence the blanked indicator after the text. The
    // division error above logs no indicator call.
    EXPECT_EQ(window.Take(), "beep[Not possible]{}");

    // A pasted number beyond the display's limit.
    calculator.EnterNumber("1E1000");
    EXPECT_EQ(window.Take(), "[Too  Big      ]beep");
    {
        CalculatorState start;
        // The suffix L is needed, since 6E998 is beyond the range of a double. Register and entry
        // are set directly, so M+ is the first key and its sum of 1.2E999 is refused.
        start.MemoryValue = 6e998L;
        start.EntryText = std::string("6E998");
        Calculator full(start);
        WindowAttachment fullAttached(full, window);
        full.Perform(Action::MemoryPlus);
        EXPECT_EQ(window.Take(), "beep[Not stored    ]");
        // The refusal comes before anything is stored, so the register still holds its old value.
        EXPECT_EQ(full.State().MemoryValue, 6e998L);
    }
}

// --- Random key sequences ----------------------------------------------------------

// Keys weighted towards the ones that reach faults and limits: large
// exponents, powers, the memory and texts that cannot be read.
const char* const RandomKeys[] = {
    "0", "1", "2", "3", "5", "7", "9", ".", "00", "12", "0.5", "31", "10000000000",
    "+", "-", "*", "/", "=", "=", "%", "+/-", "1/x", "x^2", "x^2", "sqrt", "^", "^", "root",
    "pi", "e^x", "ln", "sin", "cos", "tan", "asn", "acs", "atn", "deg", "round",
    "MC", "MR", "MR", "M-", "M+", "C", "CE", "echo", "warning",
};

// The texts sit at the edges: none at all, zero, both signs just below the display's limit, two
// beyond it, one that cannot be read, and one so small that extended holds it with reduced
// precision. 1E49 lets digits typed after MR lengthen the exponent, for example to 1E4931.
const char* const RandomMemories[] = {
    nullptr, "0", "7", "6E998", "-6E998", "5E4000", "1.1E4932", "abc", "1E49", "1E-4940",
};

// States what must hold after the start and after any key, with or without a fault. It uses
// expectations that do not stop the test, so the caller has to look for failures itself.
void CheckInvariants(const Calculator& calculator, const KeyOutcome& outcome)
{
    const CalculatorState& s = calculator.State();
    const std::string& entry = s.EntryText;
    const std::string& operand = s.OperandText;
    EXPECT_FALSE(entry.empty());
    EXPECT_LE(entry.size(), 20u);
    EXPECT_FALSE(operand.empty());
    EXPECT_LE(operand.size(), 20u);
    EXPECT_LE(s.LastKey.Length(), 1u);
    EXPECT_NE(std::strchr("0+-*/=dcs%qinotxyzel", s.PendingOp), nullptr) << s.PendingOp;
    EXPECT_NE(std::strchr("0^r", s.PowerKind), nullptr) << s.PowerKind;
    // Needed beside the searches above: strchr also finds the terminating null of its string, so a
    // null character in either field would pass them.
    EXPECT_NE(s.PendingOp, '\0');
    EXPECT_NE(s.PowerKind, '\0');
    EXPECT_FALSE(outcome.display.empty());
    EXPECT_LE(outcome.display.size(), 14u);
    EXPECT_EQ(outcome.entry, entry);
    // The turn fields must follow the angle mode at all times, as the two are stored separately.
    EXPECT_EQ(s.TurnUnits, s.DegreeMode ? 360 : 1);
    EXPECT_EQ(s.TurnRadians, s.DegreeMode ? TwoPi : 1);
    // The indicator's allowed texts, with the empty one for nothing to show. A new operator echo
    // has to be added here.
    static const char* const indicators[] = {"", "M", "+", "-", "%", "\xF7", "x", "^", "r"};
    EXPECT_NE(std::find(std::begin(indicators), std::end(indicators), outcome.indicator),
              std::end(indicators))
        << outcome.indicator;
}

// Plays 200 seeded sequences of up to 300 keys. No particular result is expected, just that the
// invariants hold and that no exception gets past the driver, which reports the engine's faults as
// box texts.
TEST(RandomKeys, KeepTheInvariantsAndRaiseOnlyTheEnginesFaults)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // One generator draws the memory, the length and then the keys, so another order gives
        // other sequences for the same seed. The distributions may also differ between standard
        // libraries, which is why a failure prints the keys and not the seed alone.
        std::mt19937 random(seed);
        // Both bounds are inclusive, hence the size less one.
        std::uniform_int_distribution<std::size_t> pickKey(0, std::size(RandomKeys) - 1);
        std::uniform_int_distribution<std::size_t> pickMemory(0, std::size(RandomMemories) - 1);
        std::uniform_int_distribution<int> pickLength(1, 300);
        const char* memory = RandomMemories[pickMemory(random)];
        const int length = pickLength(random);

        Calculator calculator;
        KeyDriver driver(calculator);
        std::string keys;
        try {
            CheckInvariants(calculator, driver.Start(memory ? std::optional<std::string>(memory)
                                                            : std::nullopt));
            // Taken once after the start. A start text such as 5E4000 may exceed the limit and
            // stay in the register, so the bound is checked only for sequences that began within
            // it; there M+ and M- must refuse a sum beyond it. An unreadable text leaves 0 and
            // counts as within.
            const bool memoryWithinLimit =
                std::fabs(calculator.State().MemoryValue) <= DisplayLimit;
            for (int i = 0; i < length; ++i) {
                const char* key = RandomKeys[pickKey(random)];
                // Noted before the key is pressed, so that the message for an escaped exception
                // includes the key that caused it.
                keys += std::string(" ") + key;
                const KeyOutcome outcome = driver.Press(key);
                CheckInvariants(calculator, outcome);
                if (memoryWithinLimit) {
                    EXPECT_LE(std::fabs(calculator.State().MemoryValue), DisplayLimit);
                }
                // Stops at the first key after which something failed, with the sequence up to it.
                // Otherwise one broken invariant would be reported again for the keys that follow.
                if (::testing::Test::HasFailure()) {
                    FAIL() << "seed " << seed << " memory " << (memory ? memory : "none")
                           << " keys" << keys;
                }
            }
        } catch (const std::exception& escaped) {
            FAIL() << "seed " << seed << ": " << escaped.what() << " escaped after" << keys;
        } catch (...) {
            // Catches what does not derive from std::exception, so that the seed and the keys are
            // reported for it too.
            FAIL() << "seed " << seed << ": a foreign exception escaped after" << keys;
        }
    }
}

}  // namespace
}  // namespace tabulo
