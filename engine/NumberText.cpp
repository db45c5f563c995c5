// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "Faults.h"

namespace tabulo {
namespace {

constexpr int ExpansionDigits = 18;

// value = sign 0.d1d2...dk x 10^exponent; zero has no digits and no sign.
struct Expansion {
    std::string digits;
    int exponent = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }
};

using Wide = unsigned __int128;

// 5^0 .. 5^27, the powers that fit in 64 bits.
constexpr int MaxFivePower = 27;
constexpr std::uint64_t FivePowers[MaxFivePower + 1] = {
    1ULL, 5ULL, 25ULL, 125ULL, 625ULL, 3125ULL, 15625ULL, 78125ULL, 390625ULL, 1953125ULL,
    9765625ULL, 48828125ULL, 244140625ULL, 1220703125ULL, 6103515625ULL, 30517578125ULL,
    152587890625ULL, 762939453125ULL, 3814697265625ULL, 19073486328125ULL, 95367431640625ULL,
    476837158203125ULL, 2384185791015625ULL, 11920928955078125ULL, 59604644775390625ULL,
    298023223876953125ULL, 1490116119384765625ULL, 7450580596923828125ULL};

constexpr std::uint64_t TenTo17 = 100000000000000000ULL;
constexpr std::uint64_t TenTo18 = 1000000000000000000ULL;

// The whole part of m * 2^q * 10^p and its rounding to nearest, ties to
// even, in exact 128-bit integer arithmetic; false when they do not fit or
// the whole part has more than 18 digits.
bool ScaleExactly(std::uint64_t m, int q, int p, std::uint64_t& whole, std::uint64_t& nearest)
{
    if (p < -MaxFivePower || p > MaxFivePower)
        return false;
    const int shift = q + p;  // 10^p = 5^p * 2^p
    Wide quotient;
    bool up;
    if (p >= 0) {
        // m * 5^p < 2^127, then shifted right by -shift with the bits dropped
        // deciding the rounding.
        const Wide scaled = static_cast<Wide>(m) * FivePowers[p];
        if (shift >= 0 || shift <= -127)
            return false;
        const int drop = -shift;
        quotient = scaled >> drop;
        const Wide rest = scaled & ((static_cast<Wide>(1) << drop) - 1);
        const Wide half = static_cast<Wide>(1) << (drop - 1);
        up = rest > half || (rest == half && (quotient & 1) != 0);
    } else {
        // m * 2^shift / 5^-p, the power of two on whichever side keeps it whole.
        Wide numerator = m;
        Wide denominator = FivePowers[-p];
        if (shift >= 0) {
            if (shift > 63)
                return false;
            numerator <<= shift;
        } else {
            if (-shift > 63)
                return false;
            denominator <<= -shift;
        }
        quotient = numerator / denominator;
        const Wide rest = numerator % denominator;
        up = 2 * rest > denominator || (2 * rest == denominator && (quotient & 1) != 0);
    }
    if (quotient >= TenTo18)
        return false;
    whole = static_cast<std::uint64_t>(quotient);
    nearest = whole + (up ? 1 : 0);
    return true;
}

// The 18-digit expansion by exact integer arithmetic, for the magnitudes of
// everyday results (about 1E-10 to 1E45); false outside them.
bool ExpandExactly(Extended magnitude, Expansion& result)
{
    int binaryExponent = 0;
    const Extended fraction = std::frexp(magnitude, &binaryExponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int q = binaryExponent - 64;
    // E is the estimate or one more: magnitude lies in [2^(b-1), 2^b).
    int e = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521)) + 1;
    std::uint64_t whole = 0;
    std::uint64_t nearest = 0;
    if (!ScaleExactly(m, q, ExpansionDigits - e, whole, nearest)) {
        ++e;
        if (!ScaleExactly(m, q, ExpansionDigits - e, whole, nearest))
            return false;
    }
    if (whole < TenTo17)
        return false;
    if (nearest == TenTo18) {
        nearest = TenTo17;
        ++e;
    }
    char digits[ExpansionDigits];
    for (int i = ExpansionDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + nearest % 10);
        nearest /= 10;
    }
    result.digits.assign(digits, ExpansionDigits);
    result.exponent = e;
    return true;
}

// The exact decimal expansion to 18 significant digits, ties to even.
Expansion Expand(Extended value)
{
    Expansion result;
    const Extended magnitude = std::fabs(value);
    // Denormal magnitudes count as zero. So do infinities and NaN, which the
    // arithmetic faults keep from every text; the conversion stays total.
    if (!(magnitude >= std::numeric_limits<Extended>::min()) || std::isinf(magnitude))
        return result;
    result.negative = value < 0;
    if (ExpandExactly(magnitude, result))
        return result;
    // Elsewhere the C library's conversion, which is exact and correctly
    // rounded, ties to even; it is slower by a few hundred nanoseconds.
    char buffer[48];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                       std::chars_format::scientific, ExpansionDigits - 1);
    // "d.ddddddddddddddddde+XX"
    const char* end = written.ptr;
    const char* mark = std::find(static_cast<const char*>(buffer), end, 'e');
    for (const char* p = buffer; p != mark; ++p)
        if (*p != '.')
            result.digits += *p;
    int power = 0;
    std::from_chars(mark + 1 + (mark[1] == '+'), end, power);
    result.exponent = power + 1;
    return result;
}

// The string rounding at `keep` digits: a first dropped digit of 5 or more
// rounds up, whatever follows.
void RoundDigits(Expansion& expansion, int keep)
{
    if (expansion.IsZero())
        return;
    if (keep < 0) {
        expansion = Expansion();
        return;
    }
    std::string& digits = expansion.digits;
    if (keep < static_cast<int>(digits.size())) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                digits = "1";
                ++expansion.exponent;
            } else {
                ++digits[i];
            }
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        expansion = Expansion();
}

std::string GeneralText(const Expansion& x, int precision)
{
    if (x.IsZero())
        return "0";
    const int count = static_cast<int>(x.digits.size());
    const int e = x.exponent;
    std::string text = x.negative ? "-" : "";
    if (e > precision || e < -3) {
        text += x.digits[0];
        if (count > 1) {
            text += '.';
            text.append(x.digits, 1, std::string::npos);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e <= 0) {
        text += "0.";
        text.append(-e, '0');
        text += x.digits;
    } else if (count <= e) {
        text += x.digits;
        text.append(e - count, '0');
    } else {
        text.append(x.digits, 0, e);
        text += '.';
        text.append(x.digits, e, std::string::npos);
    }
    return text;
}

std::string FixedText(const Expansion& x, int decimals)
{
    const int e = x.exponent;
    std::string text = x.negative ? "-" : "";
    const int integerDigits = std::max(e, 0);
    if (integerDigits == 0) {
        text += '0';
    } else {
        text.append(x.digits, 0, integerDigits);
        text.append(integerDigits - std::min<int>(integerDigits, x.digits.size()), '0');
    }
    if (decimals > 0) {
        std::string places(std::min(-std::min(e, 0), decimals), '0');
        if (integerDigits < static_cast<int>(x.digits.size()))
            places.append(x.digits, integerDigits, std::string::npos);
        places.resize(decimals, '0');
        text += '.';
        text += places;
    }
    return text;
}

[[noreturn]] void Reject(const std::string& text)
{
    throw EConvertError(text);
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}  // namespace

std::string FormatNumber(Extended value, NumberForm form, int precision, int decimals)
{
    precision = std::clamp(precision, 2, ExpansionDigits);
    decimals = std::min(decimals, ExpansionDigits);
    Expansion x = Expand(value);
    const int keep = form == NumberForm::General ? precision
                                                 : std::min(precision, x.exponent + decimals);
    RoundDigits(x, keep);
    if (form == NumberForm::Fixed && x.exponent <= precision)
        return FixedText(x, decimals);
    return GeneralText(x, precision);
}

std::string PlainText(Extended value)
{
    return FormatNumber(value, NumberForm::General, 15, 0);
}

std::string SmallNumberText(Extended value)
{
    return FormatNumber(value, NumberForm::Fixed, 20, 16);
}

std::string LargeNumberText(Extended value)
{
    return FormatNumber(value, NumberForm::General, 9, 1);
}

Extended ReadNumber(const std::string& text)
{
    const std::size_t length = text.size();
    std::size_t i = 0;
    while (i < length && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    std::string digits;
    int fractionDigits = 0;
    bool mantissaTaken = false;
    while (i < length && IsDigit(text[i])) {
        digits += text[i++];
        mantissaTaken = true;
    }
    if (i < length && text[i] == '.') {
        ++i;
        mantissaTaken = true;
        while (i < length && IsDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    if (!mantissaTaken)
        Reject(text);

    int exponent = 0;
    if (i < length && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < length && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        // The digit that brings the exponent to 500 or more is the last taken.
        while (i < length && IsDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }
    while (i < length && text[i] == ' ')
        ++i;
    if (i != length)
        Reject(text);

    const std::size_t firstSignificant = digits.find_first_not_of('0');
    Extended value = 0;
    if (firstSignificant != std::string::npos) {
        // Written without a decimal point, so the C library's locale cannot
        // change how it reads; strtold rounds to the nearest extended value.
        std::string decimal = digits.substr(firstSignificant);
        decimal += 'e';
        decimal += std::to_string(exponent - fractionDigits);
        value = std::strtold(decimal.c_str(), nullptr);
        if (std::isinf(value))
            Reject(text);
    }
    return negative ? -value : value;
}

}  // namespace tabulo
