// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecimalScaling.h"

#include <algorithm>

namespace tabulo {
namespace {

using Wide = unsigned __int128;

// 5^0 .. 5^27, the powers that fit in 64 bits.
constexpr int MaxFivePower = 27;
constexpr std::uint64_t FivePowers[MaxFivePower + 1] = {
    1ULL, 5ULL, 25ULL, 125ULL, 625ULL, 3125ULL, 15625ULL, 78125ULL, 390625ULL, 1953125ULL,
    9765625ULL, 48828125ULL, 244140625ULL, 1220703125ULL, 6103515625ULL, 30517578125ULL,
    152587890625ULL, 762939453125ULL, 3814697265625ULL, 19073486328125ULL, 95367431640625ULL,
    476837158203125ULL, 2384185791015625ULL, 11920928955078125ULL, 59604644775390625ULL,
    298023223876953125ULL, 1490116119384765625ULL, 7450580596923828125ULL};

constexpr std::uint64_t TenTo18 = 1000000000000000000ULL;

bool RoundsUp(Wide rest, Wide half, Wide quotient)
{
    return rest > half || (rest == half && (quotient & 1) != 0);
}

// The everyday magnitudes (about 1E-10 to 1E45) in 128-bit arithmetic;
// false when it cannot hold them.
bool ScaleNarrow(std::uint64_t m, int q, int p, Wide& quotient, bool& up)
{
    if (p < -MaxFivePower || p > MaxFivePower)
        return false;
    const int shift = q + p;  // 10^p = 5^p * 2^p
    if (p >= 0) {
        // m * 5^p < 2^127, then shifted right by -shift with the bits dropped
        // deciding the rounding.
        const Wide scaled = static_cast<Wide>(m) * FivePowers[p];
        if (shift >= 0 || shift <= -127)
            return false;
        const int drop = -shift;
        quotient = scaled >> drop;
        up = RoundsUp(scaled & ((static_cast<Wide>(1) << drop) - 1),
                      static_cast<Wide>(1) << (drop - 1), quotient);
        return true;
    }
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
    up = RoundsUp(2 * rest, denominator, quotient);
    return true;
}

// A natural number of up to Capacity 64-bit limbs, least significant first.
// The largest the scaling meets is m * 5^4969 for the smallest normal
// extended values, under 11,600 bits.
class Natural {
public:
    static constexpr int Capacity = 192;

    // Only the limbs below m_size are ever read: none is cleared beforehand.
    explicit Natural(std::uint64_t value) : m_size(value != 0) { m_limbs[0] = value; }

    void Multiply(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < m_size; ++i) {
            const Wide product = static_cast<Wide>(m_limbs[i]) * factor + carry;
            m_limbs[i] = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry)
            m_limbs[m_size++] = carry;
    }

    void MultiplyByFivePower(int exponent)
    {
        for (; exponent > MaxFivePower; exponent -= MaxFivePower)
            Multiply(FivePowers[MaxFivePower]);
        Multiply(FivePowers[exponent]);
    }

    void ShiftLeft(int bits)
    {
        if (m_size == 0)
            return;
        const int limbs = bits / 64;
        const int rest = bits % 64;
        std::uint64_t spill = 0;
        if (rest)
            spill = m_limbs[m_size - 1] >> (64 - rest);
        for (int i = m_size - 1; i >= 0; --i) {
            const std::uint64_t low = rest && i > 0 ? m_limbs[i - 1] >> (64 - rest) : 0;
            m_limbs[i + limbs] = rest ? (m_limbs[i] << rest) | low : m_limbs[i];
        }
        std::fill(m_limbs, m_limbs + limbs, 0);
        m_size += limbs;
        if (spill)
            m_limbs[m_size++] = spill;
    }

    int BitLength() const
    {
        return m_size == 0 ? 0 : 64 * m_size - __builtin_clzll(m_limbs[m_size - 1]);
    }

    // The 128 bits from bit `from` up.
    Wide BitsFrom(int from) const
    {
        Wide bits = 0;
        for (int k = 2; k >= 0; --k) {
            const int index = from / 64 + k;
            const Wide limb = index < m_size ? m_limbs[index] : 0;
            const int at = 64 * k - from % 64;
            if (at >= 0 && at < 128)
                bits |= limb << at;
            else if (at < 0 && at > -64)
                bits |= limb >> -at;
        }
        return bits;
    }

    bool AnyBitBelow(int bit) const
    {
        for (int i = 0; i < bit / 64; ++i) {
            if (m_limbs[i])
                return true;
        }
        const int rest = bit % 64;
        return rest && (m_limbs[bit / 64] & ((1ULL << rest) - 1)) != 0;
    }

    // this -= factor * other, which is not larger than this.
    void SubtractMultiple(const Natural& other, std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        std::uint64_t borrow = 0;
        for (int i = 0; i < m_size; ++i) {
            const Wide product =
                static_cast<Wide>(i < other.m_size ? other.m_limbs[i] : 0) * factor + carry;
            carry = static_cast<std::uint64_t>(product >> 64);
            const Wide difference =
                static_cast<Wide>(m_limbs[i]) - static_cast<std::uint64_t>(product) - borrow;
            m_limbs[i] = static_cast<std::uint64_t>(difference);
            borrow = (difference >> 64) != 0;
        }
        while (m_size > 0 && m_limbs[m_size - 1] == 0)
            --m_size;
    }

    int Compare(const Natural& other) const
    {
        if (m_size != other.m_size)
            return m_size < other.m_size ? -1 : 1;
        for (int i = m_size - 1; i >= 0; --i) {
            if (m_limbs[i] != other.m_limbs[i])
                return m_limbs[i] < other.m_limbs[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::uint64_t m_limbs[Capacity];
    int m_size;
};

// m * 5^p * 2^shift with shift < 0: the top bits and the dropped ones.
void ScaleUpWide(std::uint64_t m, int p, int shift, Wide& quotient, bool& up)
{
    Natural scaled(m);
    scaled.MultiplyByFivePower(p);
    const int drop = -shift;
    quotient = scaled.BitsFrom(drop);
    const bool half = (scaled.BitsFrom(drop - 1) & 1) != 0;
    up = half && (scaled.AnyBitBelow(drop - 1) || (quotient & 1) != 0);
}

// numerator / denominator for a quotient below 2^64: estimated from the top
// 128 bits, then corrected by the exact remainder.
void DivideWide(Natural& numerator, const Natural& denominator, Wide& quotient, bool& up)
{
    const int drop = std::max(denominator.BitLength() - 64, 0);
    const Wide top = numerator.BitsFrom(drop);
    const std::uint64_t divisor = static_cast<std::uint64_t>(denominator.BitsFrom(drop));
    std::uint64_t estimate = static_cast<std::uint64_t>(
        drop == 0 ? top / divisor : top / (static_cast<Wide>(divisor) + 1));
    numerator.SubtractMultiple(denominator, estimate);
    while (numerator.Compare(denominator) >= 0) {
        numerator.SubtractMultiple(denominator, 1);
        ++estimate;
    }
    quotient = estimate;
    // Twice the remainder against the denominator.
    numerator.Multiply(2);
    const int order = numerator.Compare(denominator);
    up = order > 0 || (order == 0 && (estimate & 1) != 0);
}

// Any magnitude, in exact multi-limb arithmetic.
void ScaleWide(std::uint64_t m, int q, int p, Wide& quotient, bool& up)
{
    const int shift = q + p;
    if (p >= 0 && shift < 0) {
        ScaleUpWide(m, p, shift, quotient, up);
        return;
    }
    // m * 2^shift * 5^p with the powers of five and of two on the side
    // that keeps both whole.
    Natural numerator(m);
    Natural denominator(1);
    if (p >= 0)
        numerator.MultiplyByFivePower(p);
    else
        denominator.MultiplyByFivePower(-p);
    if (shift >= 0)
        numerator.ShiftLeft(shift);
    else
        denominator.ShiftLeft(-shift);
    DivideWide(numerator, denominator, quotient, up);
}

}  // namespace

bool ScaleDecimal(std::uint64_t m, int q, int p, std::uint64_t& whole, std::uint64_t& nearest)
{
    Wide quotient = 0;
    bool up = false;
    if (!ScaleNarrow(m, q, p, quotient, up))
        ScaleWide(m, q, p, quotient, up);
    if (quotient >= TenTo18)
        return false;
    whole = static_cast<std::uint64_t>(quotient);
    nearest = whole + (up ? 1 : 0);
    return true;
}

}  // namespace tabulo
