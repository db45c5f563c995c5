#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// The exact decimal expansion to 18 significant digits, ties to even.
Expansion Expand(Extended value)
{
    Expansion result;
    const Extended magnitude = std::fabs(value);
    // Denormal magnitudes count as zero.
    if (!(magnitude >= std::numeric_limits<Extended>::min()))
        return result;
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
    result.negative = value < 0;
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
