// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace startup {

// The per-round values of one figure for each program measured; the first
// program is the calculator, the second the reference it is compared with.
struct Figure {
    std::string Name;
    std::string Unit;
    std::vector<std::vector<double>> Values;  // [program][round]
};

double Median(std::vector<double> values);

// Prints a table: the median of each program, then the median of the
// calculator's ratio to the reference in the same round, with its range.
// A figure whose reference is zero in some round prints no ratio.
void PrintTable(const std::string& title, const std::vector<std::string>& programs,
                const std::vector<Figure>& figures);

}  // namespace startup
