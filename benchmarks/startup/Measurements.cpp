// SPDX-License-Identifier: GPL-3.0-or-later
#include "Measurements.h"

#include <X11/keysym.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ProcessFigures.h"
#include "Report.h"

namespace startup {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Measures programs from outside, through the windows and drawing that the X server probe reports
// and the figures the kernel keeps for the process. Each measurement builds a StartedProgram,
// which makes a fresh settings folder, starts the program and waits for its window; leaving the
// scope stops the program and removes the folder. MeasureStartup samples at fixed times after the
// map, MeasureKeys averages over many presses, and CountInstructions runs the program under
// callgrind and reads the total from its output file. A window that never maps yields a sample
// with Mapped false, or -1 for the count.
double Ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// A settings folder of its own for each start, so that every start is a
// first start (with the settings file given, if any) and none leaves
// anything behind.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& settings = std::string())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "startup-XXXXXX").string();
        // mkdtemp replaces the X characters in the pattern itself, so it needs a writable string;
        // m_path keeps a copy of the finished name.
        m_path = mkdtemp(pattern.data());
        if (!settings.empty())
            std::ofstream(m_path + "/tabcal21.INI") << settings;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

ChildProcess::Environment WithSettingsFolder(const Program& program, const TemporaryFolder& folder)
{
    if (program.TapeShown) {
        std::filesystem::create_directory(folder.Path() + "/tabulocalc");
        std::ofstream(folder.Path() + "/tabulocalc/tape-window.ini")
            << "[Tape]\nLeft=200\nTop=0\nWidth=220\nHeight=300\nShown=1\n";
    }
    // ChildProcess applies the changes in order and overwrites, so the two folders added at the
    // end win over the same names in the program's own environment.
    ChildProcess::Environment environment = program.Environment;
    environment.emplace_back("XDG_CONFIG_HOME", folder.Path());
    environment.emplace_back("XDG_STATE_HOME", folder.Path());
    return environment;
}

// A program started with a settings folder of its own, and its window once
// mapped (none when it was not mapped in time).
struct StartedProgram {
    // The initializers run in the order of the members below: the folder is there before the
    // program starts, and Start is taken before WithSettingsFolder and the fork, so both count in
    // the times. The patience also runs from Start, not from the end of the fork.
    StartedProgram(XServerProbe& probe, const Program& program,
                   const std::vector<std::string>& command, Clock::duration patience)
        : Settings(program.Settings), Start(Clock::now()),
          Child(command, WithSettingsFolder(program, Settings)),
          Map(probe.WaitForMap(Child.Pid(), Start + patience))
    {
    }

    // Keep this order. Members are destroyed in reverse, so Child is stopped before Settings
    // deletes the folder it may still be writing to.
    TemporaryFolder Settings;
    Clock::time_point Start;
    ChildProcess Child;
    std::optional<MappedWindow> Map;
};

// Digits and operators in a cycle that changes the display at every key and
// never reaches an error or the entry limit.
const unsigned long TypedKeys[] = {XK_1, XK_2, XK_KP_Add,      XK_3, XK_4, XK_minus, XK_5,
                                   XK_6, XK_KP_Multiply, XK_7, XK_8, XK_slash, XK_9, XK_equal};

// How long a window must stay without drawing before the painting for one key event counts as
// finished.
constexpr milliseconds DrawingQuiet(25);

}  // namespace

StartupSample MeasureStartup(XServerProbe& probe, const Program& program)
{
    StartupSample sample;
    StartedProgram started(probe, program, program.Command, seconds(30));
    const auto& map = started.Map;
    const ChildProcess& child = started.Child;
    const Clock::time_point start = started.Start;
    if (!map)
        return sample;
    sample.Mapped = true;
    // Read before anything else is done, as the program runs on and each delay here would be added
    // to its CPU time up to the map.
    const double cpuAtMap = CpuNanoseconds(child.Pid());
    sample.MapMs = Ms(map->At - start);
    sample.CpuToMapMs = cpuAtMap / 1e6;
    // Back at the first pixels drawn, before the rest of that painting.
    const Drawing first = probe.CollectDrawing(map->Id, Clock::duration::zero(), map->At + seconds(1));
    // With nothing drawn within the second, both first paint figures stay 0.
    if (first.First) {
        sample.FirstPaintMs = Ms(*first.First - start);
        sample.CpuToFirstPaintMs = CpuNanoseconds(child.Pid()) / 1e6;
    }
    // Sleeping until a time counted from the map, not for a fixed span, keeps the interval at one
    // second: if the first paint came after 40 ms, about 960 ms are left to sleep.
    std::this_thread::sleep_until(map->At + seconds(1));
    const double cpuAtOne = CpuNanoseconds(child.Pid());
    sample.CpuFirstSecondMs = (cpuAtOne - cpuAtMap) / 1e6;
    sample.ResidentMiB = ResidentKiB(child.Pid()) / 1024.0;
    sample.PrivateMiB = PrivateKiB(child.Pid()) / 1024.0;
    sample.GtkThemeLoaded = MapsFile(child.Pid(), "platformthemes/libqgtk3");
    std::this_thread::sleep_until(map->At + seconds(2));
    // Only the second after cpuAtOne was read counts here, so the work of starting up is left out.
    sample.IdleCpuMs = (CpuNanoseconds(child.Pid()) - cpuAtOne) / 1e6;
    return sample;
}

KeySample MeasureKeys(XServerProbe& probe, const Program& program, int presses)
{
    KeySample sample;
    StartedProgram started(probe, program, program.Command, seconds(30));
    const auto& map = started.Map;
    const ChildProcess& child = started.Child;
    if (!map)
        return sample;
    // The Tape window maps after the main window's first paint.
    std::optional<MappedWindow> tape;
    if (program.TapeShown) {
        tape = probe.WaitForMap(child.Pid(), map->At + seconds(5));
        if (!tape)
            return sample;
        // Lets the Tape window finish its first painting, which would otherwise be counted with
        // the first key.
        probe.CollectDrawing(tape->Id, milliseconds(300), tape->At + seconds(3));
    }
    sample.Mapped = true;
    // Waits for rest twice: once for the first painting, and once more after Focus, since a window
    // may redraw when it gains the focus. Without the second wait that drawing would go to the
    // first press.
    probe.CollectDrawing(map->Id, milliseconds(300), map->At + seconds(3));
    probe.Focus(map->Id);
    probe.CollectDrawing(map->Id, milliseconds(300), Clock::now() + seconds(3));

    std::vector<double> firstPixels;
    long long cpu = 0;
    long long rectangles = 0;
    long long pixels = 0;
    long long tapeRectangles = 0;
    long long tapePixels = 0;
    for (int i = 0; i < presses; ++i) {
        // The fourteen keys repeat, so press 14 (counted from 0) is XK_1 again.
        const unsigned long key = TypedKeys[i % std::size(TypedKeys)];
        const long long cpuBefore = CpuNanoseconds(child.Pid());
        const Clock::time_point pressed = Clock::now();
        probe.Key(key, true);
        const Drawing down = probe.CollectDrawing(map->Id, DrawingQuiet, pressed + seconds(1));
        probe.Key(key, false);
        // A release may draw nothing, so the wait ends after 25 ms at the latest, where the key
        // down is given a whole second.
        const Drawing up = probe.CollectDrawing(map->Id, DrawingQuiet, Clock::now() + DrawingQuiet);
        if (tape) {
            // What the tape drew meanwhile, and what it still draws.
            const Drawing taped = probe.CollectDrawing(tape->Id, DrawingQuiet, Clock::now() + DrawingQuiet);
            tapeRectangles += taped.Rectangles;
            tapePixels += taped.Pixels;
        }
        // Taken after the drawing of key down, key up and tape has been collected, so the CPU time
        // covers the whole press.
        cpu += CpuNanoseconds(child.Pid()) - cpuBefore;
        rectangles += down.Rectangles + up.Rectangles;
        pixels += down.Pixels + up.Pixels;
        // A press without drawing has no time to first pixels; it is counted apart and does not
        // enter the median.
        if (down.First)
            firstPixels.push_back(Ms(*down.First - pressed));
        else
            ++sample.Undrawn;
    }
    sample.Presses = presses;
    sample.MedianFirstPixelsMs = Median(firstPixels);
    // Nanoseconds to milliseconds, then per press: 28,000,000 ns over 14 presses give 2 ms. The
    // averages need presses above 0.
    sample.CpuPerPressMs = cpu / 1e6 / presses;
    sample.RectanglesPerPress = static_cast<double>(rectangles) / presses;
    sample.PixelsPerPress = static_cast<double>(pixels) / presses;
    sample.TapeRectanglesPerPress = static_cast<double>(tapeRectangles) / presses;
    sample.TapePixelsPerPress = static_cast<double>(tapePixels) / presses;
    return sample;
}

double CountInstructions(XServerProbe& probe, const Program& program, const std::string& valgrind)
{
    // A folder apart from the program's settings folder, which is already gone when the output
    // file is read below.
    TemporaryFolder counts;
    const std::string output = counts.Path() + "/callgrind.out";
    std::vector<std::string> command = {valgrind, "--tool=callgrind", "--quiet",
                                        "--callgrind-out-file=" + output};
    command.insert(command.end(), program.Command.begin(), program.Command.end());
    {
        StartedProgram started(probe, program, command, seconds(300));
        if (!started.Map)
            return -1;
        // Under callgrind everything is some fifty times slower: a second
        // without drawing is rest.
        const Drawing first =
            probe.CollectDrawing(started.Map->Id, seconds(1), started.Map->At + seconds(120));
        if (!first.First)
            return -1;
        // callgrind writes its totals as the program ends, which takes far longer than usual. With
        // the default grace of 5 seconds SIGKILL could come first and leave no counts.
        started.Child.Stop(60);
    }
    std::ifstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        // Either line carries the total after its colon: "summary: 1234567" gives 1234567. The
        // first one found is taken.
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            return std::stod(line.substr(line.find(':') + 1));
    }
    return -1;
}

}  // namespace startup
