// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TapeRecorder.h"

namespace tabulo {

// The tape: the lines the engine's steps write (TapeText.h), the newest
// last, at most LineLimit of them. The lines of earlier runs are put in
// front when they are read, which may be long after this run's first lines.
class Tape : public TapeRecorder {
public:
    static constexpr std::size_t LineLimit = 1000;

    // What a window that shows the tape follows.
    class View {
    public:
        virtual ~View() = default;
        virtual void LineAdded(const std::string& line) = 0;
        // `fromEnd` counts back from the newest line, which is 0.
        virtual void LineChanged(std::size_t fromEnd, const std::string& line) = 0;
        // Anything else: the whole of Lines() is to be shown anew.
        virtual void LinesReset() = 0;
    };

    Tape() = default;
    Tape(const Tape&) = delete;
    Tape& operator=(const Tape&) = delete;

    const std::deque<std::string>& Lines() const { return m_lines; }
    // The view follows the tape until it is set to another or to nullptr.
    void SetView(View* view) { m_view = view; }
    // The line that goes before this run's first line, and before the first
    // after a Clear Tape (the program's date and time); a separator that
    // ends the earlier run's calculation comes before it. The heading is a
    // line like the others: it counts in the limit, and a run whose oldest
    // lines went over it has lost it too. None without a heading.
    void SetRunHeading(std::function<std::string()> heading) { m_heading = std::move(heading); }

    // Whether lines were written or the tape cleared since MarkStored.
    bool Changed() const { return m_newLines > 0 || m_cleared; }
    // How many of the newest lines were written since MarkStored: the lines
    // that the stored file lacks. A replaced operator on a stored line makes
    // it one of them again, so that the file gets the line as it is now.
    std::size_t NewLines() const { return m_newLines; }
    // Whether the tape was cleared since MarkStored.
    bool Cleared() const { return m_cleared; }
    void MarkStored();

    // The lines of earlier runs, oldest first, go in front of this run's
    // (which may have none yet), with a separator between the runs where
    // neither side has one.
    void PutInFront(std::vector<std::string> earlier);
    // Clear Tape: no line left (the shell then empties the stored file).
    void Clear();

    void Operand(const std::string& number, const char* name) override;
    void ReplaceOperator(const char* name) override;
    void Step(const std::string& number, const char* name) override;
    void Note(const char* name) override;
    void Result(const std::string& number) override;
    void Message(const std::string& text) override;
    void EndCalculation() override;

private:
    void Add(std::string line);

    std::deque<std::string> m_lines;
    // The last Operand line, counted back from the newest; none once it has
    // gone over the limit or the tape was cleared.
    std::optional<std::size_t> m_operandFromEnd;
    std::string m_operandNumber;
    View* m_view = nullptr;
    std::function<std::string()> m_heading;
    bool m_headed = false;  // this run's heading was written
    std::size_t m_newLines = 0;
    bool m_cleared = false;
};

}  // namespace tabulo
