// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace tabulo {

// Scales design lengths by a percentage taken from a fixed, ascending list of steps. NearestStep
// turns any number into a step, keeping the smaller of a tie: 225 gives 200, not 250. Larger and
// Smaller find the neighbouring steps by binary search, which needs that order.
Zoom Zoom::NearestStep(int percent)
{
    int nearest = Steps[0];
    for (int step : Steps) {
        // In 64 bits: a stored value may be anything an int holds.
        if (std::llabs(static_cast<long long>(step) - percent) <
            std::llabs(static_cast<long long>(nearest) - percent))
            nearest = step;
    }
    return Zoom(nearest);
}

std::optional<Zoom> Zoom::Larger() const
{
    const int* next = std::upper_bound(std::begin(Steps), std::end(Steps), m_percent);
    if (next == std::end(Steps))
        return std::nullopt;
    return Zoom(*next);
}

std::optional<Zoom> Zoom::Smaller() const
{
    const int* at = std::lower_bound(std::begin(Steps), std::end(Steps), m_percent);
    if (at == std::begin(Steps))
        return std::nullopt;
    return Zoom(*(at - 1));
}

int Zoom::Length(int design) const
{
    // Halves round up, as the edges of 125 % and 250 % need a rule.
    return static_cast<int>(std::floor(design * m_percent / 100.0 + 0.5));
}

int Zoom::FontPixels(int design) const
{
    // Integer division drops the fraction: 11 at 125 % is 13.75 and gives 13.
    return design * m_percent / 100;
}

QSize Zoom::Size(QSize design) const
{
    return QSize(Length(design.width()), Length(design.height()));
}

QRect Zoom::Place(const QRect& design) const
{
    const int left = Length(design.left());
    const int top = Length(design.top());
    // The width is the difference of two rounded edges: at 150 %, left 1 and width 1 give edges 2
    // and 3, so width 1, where Length(1) would be 2.
    return QRect(left, top, Length(design.left() + design.width()) - left,
                 Length(design.top() + design.height()) - top);
}

int Zoom::Line() const
{
    return std::max(1, Length(1));
}

}  // namespace tabulo
