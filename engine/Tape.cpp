// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tape.h"

#include <algorithm>
#include <iterator>

#include "TapeText.h"

namespace tabulo {

// Every new line passes through here, and the steps below only build its text. The heading goes in
// first, then the limit is applied, then the two counts from the newest end are brought up to
// date, and the view hears of the line last.
void Tape::Add(std::string line)
{
    if (m_heading && !m_headed && line != TapeSeparator) {
        // Set before the nested Add, which would otherwise ask for the heading again without end.
        m_headed = true;
        Add(m_heading());
    }
    m_lines.push_back(std::move(line));
    if (m_lines.size() > LineLimit)
        m_lines.pop_front();
    m_newLines = std::min(m_newLines + 1, m_lines.size());
    // Each added line moves the operand one further back. At the limit, an operand at 999 was the
    // line just dropped: 1000 reaches the size and it is forgotten.
    if (m_operandFromEnd && ++*m_operandFromEnd >= m_lines.size())
        m_operandFromEnd.reset();
    if (m_view)
        m_view->LineAdded(m_lines.back());
}

void Tape::Operand(const std::string& number, const char* name)
{
    Add(StepLine(number, name));
    // Only after Add, which counts the previous operand's place up.
    m_operandFromEnd = 0;
    m_operandNumber = number;
}

void Tape::ReplaceOperator(const char* name)
{
    if (!m_operandFromEnd)
        return;
    std::string& line = m_lines[m_lines.size() - 1 - *m_operandFromEnd];
    line = StepLine(m_operandNumber, name);
    // The new lines are an unbroken run from the newest, so an operand 2 back makes at least 3 of
    // them new.
    m_newLines = std::max(m_newLines, *m_operandFromEnd + 1);
    if (m_view)
        m_view->LineChanged(*m_operandFromEnd, line);
}

void Tape::Step(const std::string& number, const char* name)
{
    Add(StepLine(number, name));
}

void Tape::Note(const char* name)
{
    Add(name);
}

void Tape::Result(const std::string& number)
{
    Add(ResultLine(number));
}

void Tape::Message(const std::string& text)
{
    Add(MessageLine(text));
}

void Tape::EndCalculation()
{
    // One separator after a calculation, however often it is cleared.
    if (!m_lines.empty() && m_lines.back() != TapeSeparator)
        Add(TapeSeparator);
}

void Tape::PutInFront(std::vector<std::string> earlier)
{
    // The close ended the last run's calculation, as C would have.
    if (!earlier.empty() && earlier.back() != TapeSeparator &&
        (m_lines.empty() || m_lines.front() != TapeSeparator))
        earlier.emplace_back(TapeSeparator);
    const std::size_t room = LineLimit - m_lines.size();
    const std::size_t kept = std::min(room, earlier.size());
    // The oldest of the earlier lines are left out when room is short. Both counts run from the
    // newest end, so they stay right.
    m_lines.insert(m_lines.begin(), std::make_move_iterator(earlier.end() - kept),
                   std::make_move_iterator(earlier.end()));
    if (m_view)
        m_view->LinesReset();
}

void Tape::MarkStored()
{
    m_newLines = 0;
    m_cleared = false;
}

void Tape::Clear()
{
    m_lines.clear();
    m_headed = false;
    m_operandFromEnd.reset();
    m_newLines = 0;
    m_cleared = true;
    if (m_view)
        m_view->LinesReset();
}

}  // namespace tabulo
