// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "DecimalScaling.h"
#include "Faults.h"

namespace tabulo {
namespace {

constexpr int ExpansionDigits = 18;

// value = sign 0.d1d2...dk x 10^exponent; zero has no digits and no sign.
// The digits stay in place: a conversion allocates only its result.
struct Expansion {
    char digits[ExpansionDigits];
    int count = 0;
    int exponent = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    std::string_view Digits(int from = 0) const { return {digits + from, std::size_t(count - from)}; }
};

constexpr std::uint64_t TenTo17 = 100000000000000000ULL;
constexpr std::uint64_t TenTo18 = 1000000000000000000ULL;

// The 18 digits of a normal magnitude by exact integer arithmetic.
void ExpandMagnitude(Extended magnitude, Expansion& result)
{
    // The 80-bit format's fields: the significand with its integer bit, then
    // the biased exponent (the sign is clear). magnitude = 0.m x 2^b.
    std::uint64_t m = 0;
    std::uint16_t biasedExponent = 0;
    std::memcpy(&m, &magnitude, sizeof m);
    std::memcpy(&biasedExponent, reinterpret_cast<const char*>(&magnitude) + sizeof m,
                sizeof biasedExponent);
    const int binaryExponent = biasedExponent - 16382;
    const int q = binaryExponent - 64;
    // E is the estimate or one more: magnitude lies in [2^(b-1), 2^b).
    int e = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521)) + 1;
    std::uint64_t whole = 0;
    std::uint64_t nearest = 0;
    if (!ScaleDecimal(m, q, ExpansionDigits - e, whole, nearest)) {
        ++e;
        ScaleDecimal(m, q, ExpansionDigits - e, whole, nearest);
    }
    if (nearest == TenTo18) {
        nearest = TenTo17;
        ++e;
    }
    for (int i = ExpansionDigits - 1; i >= 0; --i) {
        result.digits[i] = static_cast<char>('0' + nearest % 10);
        nearest /= 10;
    }
    result.count = ExpansionDigits;
    result.exponent = e;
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
    ExpandMagnitude(magnitude, result);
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
    char* digits = expansion.digits;
    int& count = expansion.count;
    if (keep < count) {
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                digits[0] = '1';
                count = 1;
                ++expansion.exponent;
            } else {
                ++digits[i];
            }
        }
    }
    while (count > 0 && digits[count - 1] == '0')
        --count;
    if (count == 0)
        expansion = Expansion();
}

// The longest text: sign, "0.", 16 decimals or 18 digits with an exponent.
constexpr std::size_t LongestText = 32;

std::string StartText(const Expansion& x)
{
    std::string text;
    text.reserve(LongestText);
    if (x.negative)
        text += '-';
    return text;
}

std::string GeneralText(const Expansion& x, int precision)
{
    if (x.IsZero())
        return "0";
    const int count = x.count;
    const int e = x.exponent;
    std::string text = StartText(x);
    if (e > precision || e < -3) {
        text += x.digits[0];
        if (count > 1) {
            text += '.';
            text += x.Digits(1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    } else if (e <= 0) {
        text += "0.";
        text.append(-e, '0');
        text += x.Digits();
    } else if (count <= e) {
        text += x.Digits();
        text.append(e - count, '0');
    } else {
        text += x.Digits().substr(0, e);
        text += '.';
        text += x.Digits(e);
    }
    return text;
}

std::string FixedText(const Expansion& x, int decimals)
{
    const int e = x.exponent;
    std::string text = StartText(x);
    const int integerDigits = std::max(e, 0);
    if (integerDigits == 0) {
        text += '0';
    } else {
        text += x.Digits().substr(0, integerDigits);
        text.append(integerDigits - std::min(integerDigits, x.count), '0');
    }
    if (decimals > 0) {
        text += '.';
        const std::size_t placesStart = text.size();
        text.append(std::min(-std::min(e, 0), decimals), '0');
        if (integerDigits < x.count)
            text += x.Digits(integerDigits);
        text.resize(placesStart + decimals, '0');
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

// 10^0 .. 10^27: exact in the extended format, as 5^27 fits in 64 bits.
constexpr Extended TenPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                  1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                  1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int MaxExactTenPower = 27;
// Up to 19 digits the number is an exact 64-bit integer.
constexpr int ExactDigits = 19;

// The digits of a decimal mantissa from its first significant one: the first
// 19 as an integer, all of them as text only when there are more.
class SignificantDigits {
public:
    void Add(char digit)
    {
        if (m_count == 0 && digit == '0')
            return;
        if (m_count < ExactDigits) {
            m_integer = m_integer * 10 + static_cast<std::uint64_t>(digit - '0');
        } else {
            if (m_count == ExactDigits)
                m_text = std::to_string(m_integer);
            m_text += digit;
        }
        ++m_count;
    }

    // The value of the digits times 10^power, rounded to the nearest
    // extended value.
    Extended Value(int power) const
    {
        if (m_count == 0)
            return 0;
        // An exact integer and an exact power of ten: one correctly rounded
        // operation gives the nearest value.
        if (m_count <= ExactDigits && power >= -MaxExactTenPower && power <= MaxExactTenPower) {
            const auto integer = static_cast<Extended>(m_integer);
            return power >= 0 ? integer * TenPowers[power] : integer / TenPowers[-power];
        }
        // Written without a decimal point, so the C library's locale cannot
        // change how it reads; strtold rounds to the nearest extended value.
        const std::string decimal = (m_count <= ExactDigits ? std::to_string(m_integer) : m_text) +
                                    'e' + std::to_string(power);
        return std::strtold(decimal.c_str(), nullptr);
    }

private:
    int m_count = 0;
    std::uint64_t m_integer = 0;
    std::string m_text;
};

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

    // The mantissa's digits, without the point and the leading zeros.
    SignificantDigits digits;
    int fractionDigits = 0;
    bool mantissaTaken = false;
    while (i < length && IsDigit(text[i])) {
        digits.Add(text[i++]);
        mantissaTaken = true;
    }
    if (i < length && text[i] == '.') {
        ++i;
        mantissaTaken = true;
        while (i < length && IsDigit(text[i])) {
            digits.Add(text[i++]);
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

    const Extended value = digits.Value(exponent - fractionDigits);
    if (std::isinf(value))
        Reject(text);
    return negative ? -value : value;
}

}  // namespace tabulo
