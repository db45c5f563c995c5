// SPDX-License-Identifier: GPL-3.0-or-later
#include "Report.h"

#include <algorithm>
#include <cstdio>

namespace startup {
namespace {

// Turns per-round measurements into a printed table, one line for each figure. PrintTable shows
// each program's median and then compares the first two programs, dividing the first's value by
// the second's round by round and taking the median of those quotients. The round order in the
// vectors therefore has to match between programs. Median works on its own copy, so sorting never
// disturbs that pairing, and Number shortens values to fit the columns: 2500000 prints as 2.5M,
// 150.4 as 150 and 12.345 as 12.3.
std::string Number(double value)
{
    char text[32];
    if (value != 0 && (value >= 1e6 || value <= -1e6))
        std::snprintf(text, sizeof text, "%.1fM", value / 1e6);
    else if (value >= 100 || value <= -100 || value == 0)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.3g", value);
    return text;
}

}  // namespace

// An even count averages the two middle values: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. No
// values give 0, which a caller can't tell from a real median of 0.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintTable(const std::string& title, const std::vector<std::string>& programs,
                const std::vector<Figure>& figures)
{
    std::printf("\n%s\n", title.c_str());
    std::printf("%-34s", "figure (median of rounds)");
    for (const std::string& program : programs)
        std::printf(" %14s", program.c_str());
    std::printf("   ratio calculator/reference: median (min-max)\n");
    for (const Figure& figure : figures) {
        const std::string name = figure.Name + (figure.Unit.empty() ? "" : ", " + figure.Unit);
        std::printf("%-34s", name.c_str());
        for (const auto& values : figure.Values)
            std::printf(" %14s", Number(Median(values)).c_str());
        std::vector<double> ratios;
        // at() throws when a figure has fewer than two programs, so every figure needs both
        // columns even if they hold no rounds.
        const auto& calculator = figure.Values.at(0);
        const auto& reference = figure.Values.at(1);
        // The median of the ratios is not the ratio of the medians: 10, 12, 9 against 5, 4, 3
        // gives 2, 3, 3 and so 3.00x, while the medians 10 and 4 would give 2.50x.
        for (std::size_t round = 0; round < calculator.size() && round < reference.size(); ++round) {
            if (reference[round] != 0)
                ratios.push_back(calculator[round] / reference[round]);
        }
        // One skipped round makes the sizes differ and suppresses the ratio. The test for
        // emptiness also protects the iterators dereferenced below.
        if (ratios.size() == calculator.size() && !ratios.empty()) {
            const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
            std::printf("   %.2fx (%.2f-%.2f)", Median(ratios), *low, *high);
        } else if (Median(reference) != 0) {
            std::printf("   none: the reference's is 0 in %zu of %zu rounds",
                        calculator.size() - ratios.size(), calculator.size());
        }
        std::printf("\n");
    }
    // Output to a pipe or file is buffered, so the flush lets a finished table appear before the
    // next measurement begins.
    std::fflush(stdout);
}

}  // namespace startup
