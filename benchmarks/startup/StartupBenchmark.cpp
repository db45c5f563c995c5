// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the calculator and a bare Qt reference window alternately under the
// X server of $DISPLAY, on a plain X11 session and as on a GNOME desktop, and
// prints the calculator's figures as ratios to the reference's in the same
// round. A benchmark: it prints what it sees and fails nothing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <exception>
#include <string>
#include <vector>

#include "Measurements.h"
#include "Report.h"

namespace {

using namespace startup;

struct Options {
    std::string Calculator;
    std::string Reference;
    std::string Valgrind;  // empty: no instruction counts
    int Rounds = 10;       // the first is a warm-up and is not counted
    int KeyRounds = 3;
    int Presses = 210;
    int Zoom = 100;  // the calculator's stored zoom, in percent
};

Options ReadOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--calculator")
            options.Calculator = value;
        else if (name == "--reference")
            options.Reference = value;
        else if (name == "--valgrind")
            options.Valgrind = value;
        else if (name == "--rounds")
            options.Rounds = std::max(2, std::atoi(value));
        else if (name == "--key-rounds")
            options.KeyRounds = std::max(1, std::atoi(value));
        else if (name == "--presses")
            options.Presses = std::max(1, std::atoi(value));
        else if (name == "--zoom")
            options.Zoom = std::atoi(value);
    }
    if (options.Calculator.empty() || options.Reference.empty()) {
        std::fprintf(stderr,
                     "usage: %s --calculator PATH --reference PATH [--valgrind PATH] [--rounds N]"
                     " [--key-rounds N] [--presses N] [--zoom PERCENT]\n",
                     argv[0]);
        std::exit(2);
    }
    return options;
}

struct Desktop {
    std::string Title;
    std::string CurrentDesktop;  // empty: a plain X11 session
};

// The reference always starts as on a plain X11 session: the floor the
// calculator should reach on every desktop. On a desktop, the same bare
// window is started once more as that desktop would start it, which shows
// what following the desktop costs.
std::vector<Program> Programs(const Options& options, const Desktop& desktop)
{
    const ChildProcess::Environment plain = {{"XDG_CURRENT_DESKTOP", ""}, {"QT_QPA_PLATFORM", "xcb"}};
    ChildProcess::Environment onDesktop = plain;
    onDesktop[0].second = desktop.CurrentDesktop;
    // At 100 % the calculator starts without a settings file, as a first
    // start does; another zoom comes from its file.
    const std::string settings = options.Zoom == 100
                                     ? std::string()
                                     : "[Form]\nZoom=" + std::to_string(options.Zoom) + "\n";
    std::vector<Program> programs = {{"calculator", {options.Calculator}, onDesktop, settings},
                                     {"reference", {options.Reference}, plain, {}}};
    if (!desktop.CurrentDesktop.empty())
        programs.push_back(
            {"bare on " + desktop.CurrentDesktop, {options.Reference}, onDesktop, {}});
    return programs;
}

std::vector<std::string> Names(const std::vector<Program>& programs)
{
    std::vector<std::string> names;
    for (const Program& program : programs)
        names.push_back(program.Name);
    return names;
}

// A GNOME session starts the accessibility bus at log-in, and Qt connects
// every program to it when it finds the bus's address on the root window;
// a plain X11 session runs none.
void StartAccessibilityBus()
{
    ChildProcess request({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                          "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                         {});
    for (int i = 0; i < 500 && request.Running(); ++i)
        usleep(10000);
}

void MeasureDesktop(XServerProbe& probe, const Options& options, const Desktop& desktop)
{
    if (!desktop.CurrentDesktop.empty())
        StartAccessibilityBus();
    const std::vector<Program> programs = Programs(options, desktop);
    const std::size_t count = programs.size();
    std::vector<Figure> figures = {
        {"time to first map", "ms", {}},   {"time to first paint", "ms", {}},
        {"CPU to map", "ms", {}},          {"CPU to first paint", "ms", {}},
        {"CPU in the first second after", "ms", {}},
        {"idle CPU, 1-2 s after map", "ms", {}},
        {"RSS", "MiB", {}},                {"private memory", "MiB", {}},
    };
    for (Figure& figure : figures)
        figure.Values.resize(count);
    std::vector<int> themeLoaded(count);
    int counted = 0;
    for (int round = 0; round < options.Rounds; ++round) {
        std::vector<StartupSample> samples(count);
        // Rotated, so that no program always comes first after another.
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t which = (k + round) % count;
            samples[which] = MeasureStartup(probe, programs[which]);
        }
        if (round == 0)
            continue;
        bool complete = true;
        for (const StartupSample& sample : samples)
            complete = complete && sample.Mapped;
        if (!complete) {
            std::printf("round %d: a window never mapped; round left out\n", round);
            continue;
        }
        ++counted;
        for (std::size_t p = 0; p < count; ++p) {
            const StartupSample& s = samples[p];
            const double values[] = {s.MapMs,      s.FirstPaintMs,     s.CpuToMapMs,
                                     s.CpuToFirstPaintMs, s.CpuFirstSecondMs, s.IdleCpuMs,
                                     s.ResidentMiB, s.PrivateMiB};
            for (std::size_t f = 0; f < figures.size(); ++f)
                figures[f].Values[p].push_back(values[f]);
            themeLoaded[p] += s.GtkThemeLoaded ? 1 : 0;
        }
    }
    if (!options.Valgrind.empty()) {
        Figure instructions{"instructions to first paint", "callgrind", {}};
        for (const Program& program : programs)
            instructions.Values.push_back({CountInstructions(probe, program, options.Valgrind)});
        figures.push_back(instructions);
    }
    PrintTable("== Start-up, " + desktop.Title + ": " + std::to_string(counted) +
                   " rounds after one warm-up",
               Names(programs), figures);
    std::printf("GTK 3 platform theme loaded:");
    for (std::size_t p = 0; p < count; ++p)
        std::printf(" %s %d of %d%s", programs[p].Name.c_str(), themeLoaded[p], counted,
                    p + 1 < count ? "," : "\n");

    std::vector<Figure> keys = {
        {"press to first pixels", "ms", {}},  {"CPU per press", "ms", {}},
        {"rectangles drawn per press", "", {}}, {"pixels drawn per press", "", {}},
        {"presses that drew nothing", "", {}},
        {"rectangles drawn in the tape", "", {}}, {"pixels drawn in the tape", "", {}},
    };
    // The calculator with its Tape window shown too; ratios are to the
    // reference, as for the others.
    std::vector<Program> typed(programs.begin(), programs.begin() + 2);
    typed.push_back(typed[0]);
    typed.back().Name = "tape shown";
    typed.back().TapeShown = true;
    for (Figure& figure : keys)
        figure.Values.resize(typed.size());
    for (int round = 0; round < options.KeyRounds; ++round) {
        for (std::size_t k = 0; k < typed.size(); ++k) {
            const std::size_t which = (k + round) % typed.size();
            const KeySample s = MeasureKeys(probe, typed[which], options.Presses);
            const double values[] = {s.MedianFirstPixelsMs, s.CpuPerPressMs, s.RectanglesPerPress,
                                     s.PixelsPerPress, static_cast<double>(s.Undrawn),
                                     s.TapeRectanglesPerPress, s.TapePixelsPerPress};
            for (std::size_t f = 0; f < keys.size(); ++f)
                keys[f].Values[which].push_back(values[f]);
        }
    }
    PrintTable("== Key presses, " + desktop.Title + ": " + std::to_string(options.KeyRounds) +
                   " runs of " + std::to_string(options.Presses) + " digits and operators",
               Names(typed), keys);
}

}  // namespace

int main(int argc, char** argv)
{
    const Options options = ReadOptions(argc, argv);
    try {
        XServerProbe probe;
        MeasureDesktop(probe, options, {"plain X11 session (XDG_CURRENT_DESKTOP unset, no accessibility bus)", ""});
        MeasureDesktop(probe, options, {"XDG_CURRENT_DESKTOP=GNOME, accessibility bus running", "GNOME"});
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "startup_benchmark: %s\n", fault.what());
        return 1;
    }
    return 0;
}
