// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

#include <optional>

namespace tabulo {

// How large the main window is drawn: one of a few steps, in percent of the
// size it was designed for. Every length of the window passes through it, so
// that the keys, gaps, bevels and captions keep their proportions.
class Zoom {
public:
    static constexpr int Steps[] = {100, 125, 150, 175, 200, 250, 300, 400};

    // The design size.
    constexpr Zoom() = default;
    // The step nearest to any percentage; of two as near, the smaller.
    static Zoom NearestStep(int percent);

    int Percent() const { return m_percent; }
    // The next step up or down; none beyond the last or below 100 %.
    std::optional<Zoom> Larger() const;
    std::optional<Zoom> Smaller() const;

    // A length of the design, zoomed and rounded. The rings of a bevel are
    // zoomed by their edges too: the second ring of a frame lies between
    // Length(1) and Length(2), as Qt's scaled painting rounds them.
    int Length(int design) const;
    QSize Size(QSize design) const;
    // A font's pixel size, zoomed and rounded down: a caption that fits its
    // key at 100 % still fits where the key's edges round inwards.
    int FontPixels(int design) const;
    // A rectangle of the design whose edges are zoomed one by one, so that
    // rectangles that do not overlap at 100 % never overlap zoomed, and the
    // gaps between them stay as even as whole pixels allow.
    QRect Place(const QRect& design) const;
    // The thickness of the focus frame's dots: one design pixel, at least one.
    int Line() const;

    bool operator==(Zoom other) const { return m_percent == other.m_percent; }
    bool operator!=(Zoom other) const { return m_percent != other.m_percent; }

private:
    explicit constexpr Zoom(int percent) : m_percent(percent) {}

    int m_percent = 100;
};

}  // namespace tabulo
