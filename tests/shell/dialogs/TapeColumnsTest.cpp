// SPDX-License-Identifier: GPL-3.0-or-later
// The Tape window's lines in columns: the figures of one place, and the
// operations, at one x on every line, at every zoom step.
#include <QApplication>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "QtPrinting.h"
#include "Tape.h"
#include "base/Zoom.h"
#include "dialogs/TapeWindow.h"

namespace tabulo {
namespace {

// A line of the tape, and where its characters stand: `units` is the index
// of the number's last figure in the shown text, `name` of the operation's
// first character; -1 where the line has none.
struct ColumnRow {
    const char* line;
    const char* shown;
    int units;
    int name;
};

const ColumnRow Rows[] = {
    {"12 +", "              12 +", 15, 17},
    {"7 =", "               7 =", 15, 17},
    {"= 19", "=             19", 15, -1},
    {"150 +", "             150 +", 15, 17},
    {"10 %", "              10 %", 15, 17},
    {"1.21932631E25 Round", "   1.21932631E25 Round", 15, 17},
    {"-1234567890123 x\u00B2", "  -1234567890123 x\u00B2", 15, 17},
    {"3.14159265359", "   3.14159265359", 15, -1},
    {"CE", "                 CE", -1, 17},
    {"DEG", "                 DEG", -1, 17},
    {"------------", "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
                     "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500", -1, -1},
    {"Divn. By Zero", "Divn. By Zero", -1, -1},
};

qreal XOf(const QTextBlock& block, int index)
{
    return block.layout()->lineAt(0).cursorToX(index);
}

TEST(TapeColumnsTest, FiguresOfOnePlaceAndTheNamesShareAnXAtEveryZoom)
{
    for (const int percent : Zoom::Steps) {
        SCOPED_TRACE(percent);
        const Zoom zoom = Zoom::NearestStep(percent);
        Tape tape;
        std::vector<std::string> lines;
        for (const ColumnRow& row : Rows)
            lines.emplace_back(row.line);
        tape.PutInFront(lines);
        TapeWindow window(tape, TapeKeys(), zoom);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(QFontInfo(window.Text()->font()).fixedPitch());
        EXPECT_EQ(QFontInfo(window.Text()->font()).family(), "DejaVu Sans Mono");

        std::optional<qreal> units;
        std::optional<qreal> name;
        QTextBlock block = window.Text()->document()->firstBlock();
        for (const ColumnRow& row : Rows) {
            SCOPED_TRACE(row.line);
            ASSERT_TRUE(block.isValid());
            EXPECT_EQ(block.text(), QString::fromUtf8(row.shown));
            EXPECT_EQ(block.layout()->lineCount(), 1) << "no line wraps at the first size";
            const bool bold = block.begin().fragment().charFormat().fontWeight() == QFont::Bold;
            EXPECT_EQ(bold, row.line[0] == '=') << "results alone in bold";
            // The right edge of the units figure, and the left of the name.
            if (row.units >= 0) {
                const qreal x = XOf(block, row.units + 1);
                EXPECT_NEAR(x, units.value_or(x), 1.0);
                units = units.value_or(x);
            }
            if (row.name >= 0) {
                const qreal x = XOf(block, row.name);
                EXPECT_NEAR(x, name.value_or(x), 1.0);
                name = name.value_or(x);
            }
            block = block.next();
        }
        ASSERT_TRUE(units && name);
        EXPECT_GT(*name, *units) << "the operation stands right of the number";
    }
}

}  // namespace
}  // namespace tabulo
