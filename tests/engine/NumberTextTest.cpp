// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Calculator.h"
#include "CommaLocale.h"
#include "Faults.h"
#include "RecordingWindow.h"

namespace tabulo {
namespace {

// The exact decimal expansion of an extended value's integer part; the C
// library prints every digit of it.
std::string IntegerDigits(Extended value)
{
    // The largest extended value has 4933 integer digits, so 6000 characters hold them with a sign
    // and the terminating zero.
    std::vector<char> buffer(6000);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.0Lf", value);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// --- ShowValue -------------------------------------------------------------

struct ShowValueRow {
    const char* name;
    Extended value;
    const char* entry;
    // What the window shows: the entry text cut, not rounded, to 14 characters, so
    // 0.666666666666667 appears as 0.666666666666. Values too big have their own 14-character
    // message.
    const char* display;
    int beeps;
};

// Below SmallNumberLimit a nonzero value gets 16 decimals, so -6e-17 becomes -0.0000000000000001.
// Above thirteen nines it gets nine significant digits and an exponent, so 99999999950000, which
// is 9.999999995E13, carries to 1E14. Between them it gets up to 15 digits. DisplayLimit rounds to
// 1E999 and is shown, but the next value up gives a beep, an entry of 0 and the message.
const ShowValueRow ShowValueRows[] = {
    {"OneThird", 1.0L / 3, "0.333333333333333", "0.333333333333", 0},
    {"TwoThirds", 2.0L / 3, "0.666666666666667", "0.666666666666", 0},
    {"MinusTwoThirds", -2.0L / 3, "-0.666666666666667", "-0.66666666666", 0},
    {"TenToThe14", 1e14L, "1E14", "1E14", 0},
    {"OnePointTwoFiveE14", 1.25e14L, "1.25E14", "1.25E14", 0},
    {"MinusTenToTheMinus5", -1e-5L, "-0.0000100000000000", "-0.00001000000", 0},
    {"TenToTheMinus20", 1e-20L, "0.0000000000000000", "0.000000000000", 0},
    {"EighteenDigitInteger", 123456789012345678.0L, "1.23456789E17", "1.23456789E17", 0},
    {"Zero", 0.0L, "0", "0", 0},
    {"NegativeZero", -0.0L, "0", "0", 0},
    {"SmallNumberBoundary", 0.0001L, "0.0001", "0.0001", 0},
    {"JustBelowSmallNumberLimit", std::nextafter(SmallNumberLimit, 0.0L), "0.0001000000000000",
     "0.000100000000", 0},
    {"SmallWithTrailingZeros", 0.00001234L, "0.0000123400000000", "0.000012340000", 0},
    {"ThirteenNines", 9999999999999.0L, "9999999999999", "9999999999999", 0},
    {"TenToThe13", 1e13L, "1E13", "1E13", 0},
    {"NineDigitRoundingCarries", 99999999950000.0L, "1E14", "1E14", 0},
    {"NineDigitCarryDropsTrailingZeros", 1.234567895e20L, "1.2345679E20", "1.2345679E20", 0},
    {"NegativeRoundsAwayFromZero", -6e-17L, "-0.0000000000000001", "-0.00000000000", 0},
    {"FiveEMinus17RoundsUp", 5e-17L, "0.0000000000000001", "0.000000000000", 0},
    {"NegativeRoundsToZeroWithoutSign", -4e-17L, "0.0000000000000000", "0.000000000000", 0},
    {"Pi", Pi, "3.14159265358979", "3.141592653589", 0},
    {"LongestPlainTextCut", -0.000123456789012345L, "-0.00012345678901234", "-0.00012345678", 0},
    {"NegativeLargeExponent", -9.87654321e998L, "-9.87654321E998", "-9.87654321E99", 0},
    {"DisplayLimitItself", DisplayLimit, "1E999", "1E999", 0},
    {"NearestToTenToThe999", 1e999L, "0", "Too  Big      ", 1},
    {"BeyondDisplayLimit", -5e4000L, "0", "Too  Big      ", 1},
    {"LargestExtended", std::numeric_limits<Extended>::max(), "0", "Too  Big      ", 1},
    {"InfinityCountsAsTooBig", HUGE_VALL, "0", "Too  Big      ", 1},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the row type's namespace.
// Failures then name the row instead of dumping its bytes.
void PrintTo(const ShowValueRow& row, std::ostream* out)
{
    *out << row.name;
}

class ShowValueTest : public ::testing::TestWithParam<ShowValueRow> {};

TEST_P(ShowValueTest, WritesEntryTextAndDisplay)
{
    const ShowValueRow& row = GetParam();
    // MR shows the register's value as it is.
    CalculatorState start;
    // Going through memory brings the value to the display without parsing any text, so a failure
    // here points to writing, not to reading.
    start.MemoryValue = row.value;
    Calculator calculator(start);
    RecordingWindow window;
    WindowAttachment attached(calculator, window);
    calculator.Perform(Action::MemoryRecall);
    EXPECT_EQ(calculator.State().EntryText.Str(), row.entry);
    EXPECT_EQ(window.Display(), row.display);
    EXPECT_EQ(window.Beeps(), row.beeps);
    EXPECT_EQ(window.FocusMoves(), 1);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ShowValueTest, ::testing::ValuesIn(ShowValueRows),
                         [](const ::testing::TestParamInfo<ShowValueRow>& info) {
                             // GoogleTest builds the test name from this, so row names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(ShowValueTooBig, ResetsTheCalculationButKeepsMemoryAndMode)
{
    // The operand, operator, power flag and last key start away from their reset values, so that a
    // field left untouched shows up. Memory and mode are set as well, to prove that they are kept.
    CalculatorState start;
    start.MemoryValue = 7;
    start.DegreeMode = false;
    start.PendingOp = '+';
    start.OperandText = std::string("12");
    start.PowerPending = true;
    start.LastKey = std::string("3");
    Calculator calculator(start);
    RecordingWindow window;
    WindowAttachment attached(calculator, window);
    // 1E1000 is within extended range and reads without a fault; it is only above DisplayLimit, so
    // the reset comes from showing the value.
    calculator.EnterNumber("1E1000");
    const CalculatorState& s = calculator.State();
    EXPECT_EQ(s.EntryText.Str(), "0");
    EXPECT_EQ(s.OperandText.Str(), "0");
    // The cleared operator is the character '0', not a zero byte.
    EXPECT_EQ(s.PendingOp, '0');
    EXPECT_FALSE(s.PowerPending);
    EXPECT_EQ(s.LastKey.Str(), "");
    EXPECT_EQ(s.Value, 0);
    EXPECT_EQ(s.MemoryValue, 7);
    EXPECT_FALSE(s.DegreeMode);
}

// --- Plain text ------------------------------------------------------------

struct TextRow {
    const char* name;
    Extended value;
    const char* text;
};

// The form depends on the places before the point: 1e14 has 15 and is written out, 1e15 has 16 and
// needs an exponent. At the low end 0.000123 is 0.123E-3 and stays plain, while 0.00001234 is
// 0.1234E-4 and does not. The form is chosen after rounding, so 999999999999999.9 first becomes
// 1000000000000000 and then 1E15. Denormals count as zero and lose their sign.
const TextRow PlainTextRows[] = {
    {"OneThird", 1.0L / 3, "0.333333333333333"},
    {"EighteenDigitInteger", 123456789012345678.0L, "1.23456789012346E17"},
    {"TenToThe14AllDigits", 1e14L, "100000000000000"},
    {"TenToThe15ExponentForm", 1e15L, "1E15"},
    {"MinusTenToTheMinus5", -1e-5L, "-1E-5"},
    {"SmallWithDigits", 0.00001234L, "1.234E-5"},
    {"TenToTheMinus20", 1e-20L, "1E-20"},
    {"IntegerPaddedWithZeros", 1200.0L, "1200"},
    {"Zero", 0.0L, "0"},
    {"NegativeZero", -0.0L, "0"},
    {"TwelvePointFive", 12.5L, "12.5"},
    {"FifteenDigitInteger", 123456789012345.0L, "123456789012345"},
    {"LowestGeneralExponent", 0.000123L, "0.000123"},
    {"LargestExtended", std::numeric_limits<Extended>::max(), "1.18973149535723E4932"},
    {"SmallestNormal", std::numeric_limits<Extended>::min(), "3.36210314311209E-4932"},
    {"DenormalCountsAsZero", std::numeric_limits<Extended>::denorm_min(), "0"},
    {"NegativeDenormalHasNoSign", -std::numeric_limits<Extended>::denorm_min(), "0"},
    // Carry through every kept digit: the digit string becomes "1", one place up.
    {"CarryAtAllNinesFraction", 0.99999999999999999L, "1"},
    {"CarryAtAllNinesNegative", -0.99999999999999999L, "-1"},
    {"CarryIntoExponentForm", 999999999999999.9L, "1E15"},
    {"CarryBelowOneThousandth", 0.000999999999999999999L, "0.001"},
};

TEST(PlainText, WritesGeneralFormWith15Digits)
{
    for (const TextRow& row : PlainTextRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PlainText(row.value), row.text);
    }
}

// The value's digits beyond the 15th read 4999 96..., which round to "500" at
// 18 digits and then up at 15: the rounding is done twice on purpose.
TEST(PlainText, RoundsTwiceFirstTo18DigitsThenOnTheString)
{
    const Extended value = 1.23456789012345499996L;
    char once[64];
    // One digit before the point and 14 after make 15, rounded in one step. This shows that the
    // final 6 expected from PlainText comes from the second rounding.
    std::snprintf(once, sizeof once, "%.14Le", value);
    ASSERT_STREQ(once, "1.23456789012345e+00") << "the fixture must round down when rounded once";
    EXPECT_EQ(PlainText(value), "1.23456789012346");
    // When the 18-digit expansion stays at ...499 the second rounding sees a 4.
    EXPECT_EQ(PlainText(1.2345678901234549949L), "1.23456789012345");
}

// --- FormatNumber ----------------------------------------------------------

struct FormatRow {
    const char* name;
    Extended value;
    NumberForm form;
    int precision;
    int decimals;
    const char* text;
};

constexpr NumberForm General = NumberForm::General;
constexpr NumberForm Fixed = NumberForm::Fixed;

// 1000000000000000015 has 19 digits, so keeping 18 leaves a tie, which goes to the even 2 at the
// end. The later rounding on the digit string goes up at a 5 instead, so 2.5 without decimals
// gives 3. With 4 decimals, 0.00006 keeps no digit, yet its first dropped digit, 6, puts a 1 in
// the last place; 0.000004 lies one place lower and gives zero. With precision 2, 99.9 rounds to
// 100, whose three integer digits no longer fit, so it is written as 1E2.
const FormatRow FormatRows[] = {
    // The 18-digit expansion itself is rounded to nearest, ties to even.
    {"TieAt18DigitsToEvenDown", 1000000000000000005.0L, General, 18, 0, "1E18"},
    {"TieAt18DigitsToEvenUp", 1000000000000000015.0L, General, 18, 0, "1.00000000000000002E18"},
    {"TieAt18DigitsToEvenStays", 1000000000000000025.0L, General, 18, 0,
     "1.00000000000000002E18"},
    {"AboveTieAt18Digits", 1000000000000000026.0L, General, 18, 0, "1.00000000000000003E18"},
    // Precision is clamped to 2..18, decimals to at most 18.
    {"PrecisionBelowTwoTakenAsTwo", 1.26L, General, 1, 0, "1.3"},
    {"PrecisionAbove18TakenAs18", 1.0L / 3, General, 25, 0, "0.333333333333333333"},
    {"DecimalsAbove18TakenAs18", 0.5L, Fixed, 18, 30, "0.500000000000000000"},
    // General form: exponent form outside -3 <= E <= P.
    {"GeneralExponentAbovePrecision", 123456.0L, General, 5, 0, "1.2346E5"},
    {"GeneralIntegerAtPrecision", 12345.0L, General, 5, 0, "12345"},
    {"GeneralLowestPlainMagnitude", 0.00012L, General, 5, 0, "0.00012"},
    {"GeneralBelowLowestPlainMagnitude", 0.000012L, General, 5, 0, "1.2E-5"},
    {"GeneralSingleDigitExponentForm", 3e-9L, General, 15, 0, "3E-9"},
    // Fixed form: exactly D places, zeros first when E < 0.
    {"FixedPadsDecimals", 1.5L, Fixed, 18, 2, "1.50"},
    {"FixedRoundsAtDecimals", 0.00012345L, Fixed, 18, 6, "0.000123"},
    {"FixedCarryIntoIntegerPart", 9.996L, Fixed, 18, 2, "10.00"},
    {"FixedNoDecimalsNoSeparator", 2.5L, Fixed, 18, 0, "3"},
    {"FixedKeepNothingRoundsDown", 0.4L, Fixed, 18, 0, "0"},
    {"FixedKeepNothingRoundsUpToOne", 0.6L, Fixed, 18, 0, "1"},
    {"FixedKeepNothingBelowPlaces", 0.00004L, Fixed, 18, 4, "0.0000"},
    {"FixedKeepNothingRoundsUpToLastPlace", 0.00006L, Fixed, 18, 4, "0.0001"},
    {"FixedNegativeKeepIsZero", 0.000004L, Fixed, 18, 4, "0.0000"},
    {"FixedNegativeRoundedToZeroLosesSign", -0.00004L, Fixed, 18, 4, "0.0000"},
    {"FixedNegativeKeepsSign", -0.00006L, Fixed, 18, 4, "-0.0001"},
    {"FixedZero", 0.0L, Fixed, 18, 3, "0.000"},
    {"FixedIntegerPadded", 1200.0L, Fixed, 18, 1, "1200.0"},
    {"FixedAbovePrecisionWritesGeneral", 123456.0L, Fixed, 4, 2, "1.235E5"},
    {"FixedCarryAbovePrecisionWritesGeneral", 99.9L, Fixed, 2, 1, "1E2"},
    {"FixedDenormalIsZero", std::numeric_limits<Extended>::denorm_min(), Fixed, 18, 16,
     "0.0000000000000000"},
    // Not finite: never met (the faults come first), but still a text.
    {"InfinityWritesZero", HUGE_VALL, General, 15, 0, "0"},
    {"NotANumberWritesZero", std::numeric_limits<Extended>::quiet_NaN(), Fixed, 18, 2, "0.00"},
};

TEST(FormatNumber, GeneralAndFixedForms)
{
    for (const FormatRow& row : FormatRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatNumber(row.value, row.form, row.precision, row.decimals), row.text);
    }
}

// The expansion is the exact value correctly rounded to 18 digits, ties to
// even: it agrees with the C library's exact conversion. An 18-digit decimal
// survives the trip through an extended value, so reading the 18-digit text
// back and printing it again must give the library's digits.
void ExpectExactExpansion(Extended value)
{
    char reference[64];
    std::snprintf(reference, sizeof reference, "%.17Le", value);
    const std::string text = FormatNumber(value, General, 18, 0);
    char rebuilt[64];
    // FormatNumber drops trailing zeros and may write a plain number, so its text can't be
    // compared with the library's directly. Reading it back and printing it in the same format
    // removes the difference in layout.
    std::snprintf(rebuilt, sizeof rebuilt, "%.17Le", std::strtold(text.c_str(), nullptr));
    EXPECT_STREQ(rebuilt, reference) << "text " << text;
}

TEST(FormatNumber, EighteenDigitExpansionIsExactAcrossTheRange)
{
    // Each step goes up by a little over eight powers of ten, about 1230 values in all, and the
    // odd part of the factor keeps changing the significand. The start lies above the smallest
    // normal value, about 3.36E-4932, because denormals are written as zero.
    for (Extended value = 3.3e-4931L; value < 1e4920L; value *= 1.0e8L + 12345.678L)
        ExpectExactExpansion(value);
}

TEST(FormatNumber, EighteenDigitExpansionIsExactForRandomValues)
{
    // Everyday magnitudes, then every normal magnitude: the two ways the
    // expansion is computed.
    const std::pair<int, int> binaryExponents[] = {{-60, 160}, {-16381, 16384}};
    std::mt19937_64 random(20240601);
    for (const auto& [lowest, highest] : binaryExponents) {
        std::uniform_int_distribution<int> binaryExponent(lowest, highest);
        for (int i = 0; i < 20000; ++i) {
            // A random 64-bit significand with its top bit set.
            const std::uint64_t significand = random() | (1ULL << 63);
            // The significand lies in [2^63, 2^64), so after the shift by 64 the value lies in
            // [2^(e-1), 2^e). Hence e = -16381 begins at the smallest normal value, 2^-16382, and
            // e = 16384 stays just within range. The conversion is exact because an extended
            // significand has 64 bits.
            const Extended value =
                std::ldexp(static_cast<Extended>(significand), binaryExponent(random) - 64);
            ExpectExactExpansion(value);
            // EXPECT failures in the helper do not stop the caller, so without this one defect
            // could produce thousands of reports.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

TEST(FormatNumber, EighteenDigitExpansionAtTiesAndPowersOfTen)
{
    // Each of these fits a 64-bit significand exactly and lies halfway between two 18-digit
    // numbers. For 9999999999999999995 the last kept digit is an odd 9, so the tie goes up and
    // carries through to 1E19.
    const Extended ties[] = {
        100000000000000000.5L,   100000000000000001.5L,  999999999999999999.5L,
        1000000000000000005.0L,  1000000000000000015.0L, 9999999999999999995.0L,
        10000000000000000050.0L, 10000000000000000150.0L,
    };
    for (Extended value : ties) {
        SCOPED_TRACE(static_cast<double>(value));
        ExpectExactExpansion(value);
    }
    // Powers of ten from 1 to 10^27 fit an extended value exactly, higher and negative ones do
    // not, so both kinds are met. The neighbour just below a power begins with a row of nines,
    // where the decimal exponent is easily wrong by one.
    for (int exponent = -12; exponent <= 45; ++exponent) {
        const Extended nearest = std::strtold(("1e" + std::to_string(exponent)).c_str(), nullptr);
        SCOPED_TRACE(exponent);
        ExpectExactExpansion(nearest);
        ExpectExactExpansion(std::nextafter(nearest, 0.0L));
        ExpectExactExpansion(std::nextafter(nearest, HUGE_VALL));
    }
}

// --- The limits ------------------------------------------------------------

TEST(Limits, DisplayLimitIsTheLargestValueNotAboveTenTo999)
{
    const std::string tenTo999 = "1" + std::string(999, '0');
    const std::string limit = IntegerDigits(DisplayLimit);
    const std::string next = IntegerDigits(std::nextafter(DisplayLimit, HUGE_VALL));
    // Not above 10^999: fewer digits, so strictly below.
    EXPECT_EQ(limit.size(), 999u);
    EXPECT_EQ(limit.substr(0, 19), "9999999999999999999");
    // The next value is above 10^999: as many digits and larger.
    ASSERT_EQ(next.size(), tenTo999.size());
    // Comparing strings gives the numeric order only for equal lengths, so the size check above
    // must come first and stop the test if it fails.
    EXPECT_GT(next, tenTo999);
    // And that next value is the one nearest to 10^999.
    EXPECT_EQ(std::nextafter(DisplayLimit, HUGE_VALL), 1e999L);
}

TEST(Limits, SmallNumberLimitIsTheValueNearestToOneTenThousandth)
{
    char exact[160];
    std::snprintf(exact, sizeof exact, "%.100Lf", SmallNumberLimit);
    const std::string text = exact;
    // Just above 0.0001: the exact expansion starts with it and goes on.
    ASSERT_EQ(text.substr(0, 6), "0.0001");
    EXPECT_NE(text.find_first_not_of('0', 6), std::string::npos);
    // Its distance from 0.0001 is less than half the spacing of values there.
    const Extended above = std::strtold(("0.0000" + text.substr(6)).c_str(), nullptr);
    // The distance was taken in the text: replacing the 1 by a 0 and keeping the later digits in
    // place subtracts 0.0001 before any rounding. The spacing is the same on both sides, since the
    // limit is not a power of two.
    const Extended spacing = SmallNumberLimit - std::nextafter(SmallNumberLimit, 0.0L);
    EXPECT_GT(above, 0);
    EXPECT_LT(above, spacing / 2);
}

TEST(Limits, LargeNumberLimitIsThirteenNines)
{
    EXPECT_EQ(IntegerDigits(LargeNumberLimit), "9999999999999");
    // The digits come from a rounding conversion, so alone they would also match a value with a
    // fraction, such as 9999999999998.7.
    EXPECT_EQ(LargeNumberLimit, std::trunc(LargeNumberLimit));
}

// --- ReadNumber ------------------------------------------------------------

struct ReadRow {
    const char* name;
    const char* text;
    Extended value;
};

// Exponent digits are taken until the number reaches 500 or more, so 1E4931 goes through 4, 49,
// 493 and 4931 and is accepted. An E without digits counts as exponent zero. 2^64+1 lies halfway
// between 2^64 and 2^64+2, because values there are 2 apart, and goes to the even 2^64; 2^64+3
// goes up to 2^64+4.
const ReadRow AcceptedRows[] = {
    {"PeriodAlone", ".", 0.0L},
    {"TrailingPeriod", "5.", 5.0L},
    {"LeadingPeriod", ".5", 0.5L},
    {"SurroundingSpaces", " 12 ", 12.0L},
    {"PlusSign", "+5", 5.0L},
    {"LowerCaseExponent", "1e5", 1e5L},
    {"ExponentWithoutDigits", "1E", 1.0L},
    {"ExponentSignWithoutDigits", "1E+", 1.0L},
    {"NegativeExponentSignWithoutDigits", "1E-", 1.0L},
    {"LargestExponentBelowStop", "1E499", 1e499L},
    {"ExponentOfResult", "1.25E14", 1.25e14L},
    {"ExponentLeadingZeros", "1E0005", 1e5L},
    {"NegativeExponent", "-2.5E-3", -0.0025L},
    {"NegativeZero", "-0", -0.0L},
    {"NegativePeriodIsNegativeZero", "-.", -0.0L},
    {"LeadingZeros", "00012", 12.0L},
    {"FifteenDigitsNearest", "0.333333333333333", 0.333333333333333L},
    {"OneTenth", "0.1", 0.1L},
    {"NineteenDigitsExact", "1234567890123456789", 1234567890123456789.0L},
    {"NineteenDigitFraction", "0.1234567890123456789", 0.1234567890123456789L},
    {"LargestSixtyFourBitInteger", "18446744073709551615", 18446744073709551615.0L},
    {"TieAboveTwoTo64ToEvenDown", "18446744073709551617", 18446744073709551616.0L},
    {"TieAboveTwoTo64ToEvenUp", "18446744073709551619", 18446744073709551620.0L},
    {"StopDigitOfLargeExponentTaken", "1E4931", 1e4931L},
    {"BelowLargestExtended", "1.18973149535723E4932", 1.18973149535723e4932L},
    {"TooSmallBecomesZero", "1E-4999", 0.0L},
    {"ZeroWithHugeExponent", "0E4999", 0.0L},
    {"SmallNumberText", "0.0000123400000000", 0.00001234L},
    {"DisplayLimitText", "1E999", 1e999L},
    {"TooBigForDisplayStillRead", "5E4000", 5e4000L},
};

TEST(ReadNumber, AcceptedTexts)
{
    for (const ReadRow& row : AcceptedRows) {
        SCOPED_TRACE(row.name);
        // No row expects -1, so a result that was never assigned can't pass.
        Extended value = -1;
        ASSERT_NO_THROW(value = ReadNumber(row.text)) << "text: '" << row.text << "'";
        EXPECT_EQ(value, row.value);
        // -0.0 equals 0.0, so the sign bit needs its own check.
        EXPECT_EQ(std::signbit(value), std::signbit(row.value));
    }
}

// Short mantissas with small exponents are read by exact integer arithmetic,
// the rest by the C library: both give the nearest extended value, as the C
// library does for the same text.
TEST(ReadNumber, NearestValueForRandomTexts)
{
    std::mt19937_64 random(20240602);
    // Up to 22 digits goes beyond what 64 bits can hold, so that both ways of reading are used.
    std::uniform_int_distribution<int> digitCount(1, 22);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-40, 40);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int count = digitCount(random);
        for (int k = 0; k < count; ++k)
            text += static_cast<char>('0' + digit(random));
        text.insert(text.begin() + std::uniform_int_distribution<int>(0, count)(random), '.');
        text += 'E' + std::to_string(exponent(random));
        SCOPED_TRACE(text);
        ASSERT_EQ(ReadNumber(text), std::strtold(text.c_str(), nullptr));
    }
}

struct RejectRow {
    const char* name;
    const char* text;
};

// Where the exponent stops decides two rows: in 1E5000 it ends at 500 and a 0 is left over;
// 1E14999 ends at 1499 with a 9 left. 1E4999 is read whole and refused for its size, as is
// 1.2E4932, just above the largest value of about 1.1897E4932.
const RejectRow RejectedRows[] = {
    {"Empty", ""},
    {"SignAlone", "-"},
    {"PlusAlone", "+"},
    {"SpacesOnly", "   "},
    {"ExponentWithoutMantissa", "E5"},
    {"PeriodAfterExponent", "1E14."},
    {"TwoPeriods", "1.2.3"},
    {"LetterLeftOver", "12a"},
    {"SpaceInside", "1 2"},
    {"ExponentStopsAt500", "1E5000"},
    {"BeyondExtendedRange", "1E4999"},
    {"LeftOverAfterLongExponent", "1E14999"},
    {"AboveLargestExtended", "1.2E4932"},
    {"CommaSeparator", "1,5"},
    {"TwoSigns", "+-5"},
    {"ExponentTwoSigns", "1E+-5"},
    {"TabIsNotASpace", "\t1"},
    {"Hexadecimal", "0x10"},
    {"Infinity", "inf"},
    {"NotANumber", "nan"},
    {"SecondExponent", "1e5e"},
};

TEST(ReadNumber, RejectedTextsRaiseConvertErrorWithTheWholeText)
{
    for (const RejectRow& row : RejectedRows) {
        SCOPED_TRACE(row.name);
        try {
            ReadNumber(row.text);
            ADD_FAILURE() << "accepted '" << row.text << "'";
        } catch (const EConvertError& fault) {
            EXPECT_EQ(fault.Message(),
                      "'" + std::string(row.text) + "' is not a valid floating point value");
        } catch (const std::exception& other) {
            ADD_FAILURE() << "wrong fault: " << other.what();
        }
    }
}

// Equals after equals shows the same text: every text that ShowValue writes
// reads back to a value that shows as that text again.
TEST(ReadNumber, ShownTextsAreStableWhenReadBack)
{
    // The values themselves need not survive: 1/3 reads back as 0.333333333333333, a different
    // number with the same text. -6e-17 comes back as -1e-16, and both show as
    // -0.0000000000000001.
    const Extended values[] = {1.0L / 3,  -2.0L / 3,  1e14L,   1.25e14L,
                               -1e-5L,    Pi,      123456789012345678.0L,
                               -6e-17L,   0.00001234L, 9999999999999.0L,
                               -0.000123456789012345L, 9.87654321e998L};
    for (Extended value : values) {
        CalculatorState start;
        start.MemoryValue = value;
        Calculator calculator(start);
        calculator.Perform(Action::MemoryRecall);
        const std::string text = calculator.State().EntryText;
        SCOPED_TRACE(text);
        start.MemoryValue = ReadNumber(text);
        Calculator again(start);
        again.Perform(Action::MemoryRecall);
        EXPECT_EQ(again.State().EntryText.Str(), text);
    }
    // The small-number text of a value that rounds to zero reads back as 0.
    EXPECT_EQ(ReadNumber(SmallNumberText(4e-17L)), 0);
}

// Under a locale whose decimal separator is a comma, reading and writing
// still use ".".
TEST(NumberText, DoesNotDependOnTheProcessLocale)
{
    const testing::CommaLocale comma;
    // Copied into a string at once, because a later setlocale call may overwrite the text that the
    // pointer leads to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, comma.Name().c_str()), nullptr);
    // Proves that the C library itself now uses a comma; without it the checks below could pass
    // for no reason.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ReadNumber("1.5"), 1.5L);
    EXPECT_EQ(ReadNumber("-2.5E-3"), -0.0025L);
    EXPECT_EQ(ReadNumber("0.333333333333333"), 0.333333333333333L);
    EXPECT_THROW(ReadNumber("1,5"), EConvertError);
    EXPECT_EQ(PlainText(1.5L), "1.5");
    EXPECT_EQ(SmallNumberText(0.00001234L), "0.0000123400000000");
    EXPECT_EQ(LargeNumberText(1.25e14L), "1.25E14");
    // The locale belongs to the whole process, so later tests would otherwise run with the comma.
    std::setlocale(LC_ALL, saved.c_str());
}

// --- The error box text ----------------------------------------------------

TEST(ErrorBoxText, AppendsAPeriodAfterACharacterThatSortsAfterIt)
{
    // The last character is compared with the period, code 46. A slash is 47 and a 7 is 55, so
    // both get a period; a comma is 44 and a period is equal, so those texts stay as they are. An
    // empty message has no last character and stays empty.
    const struct {
        const char* message;
        const char* box;
    } rows[] = {
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"Floating point division by zero", "Floating point division by zero."},
        {"Floating point overflow", "Floating point overflow."},
        {"'1E14.' is not a valid floating point value",
         "'1E14.' is not a valid floating point value."},
        {"Unable to write to tabcal21.INI", "Unable to write to tabcal21.INI."},
        {"ends in a period.", "ends in a period."},
        {"ends in a comma,", "ends in a comma,"},
        {"ends in a digit 7", "ends in a digit 7."},
        {"ends in a slash/", "ends in a slash/."},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        EXPECT_EQ(ErrorBoxText(row.message), row.box);
    }
    EXPECT_EQ(ErrorBoxText(EInvalidOp().Message()), "Invalid floating point operation.");
    EXPECT_EQ(ErrorBoxText(EConvertError("").Message()), "'' is not a valid floating point value.");
}

}  // namespace
}  // namespace tabulo
