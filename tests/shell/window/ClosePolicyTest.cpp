// SPDX-License-Identifier: GPL-3.0-or-later
// The close of the main window when its save fails.
#include <vector>

#include "CalculFixture.h"
#include "FolderWritable.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

using ClosePolicyTest = ProgramFixture;
using testing::SetFolderWritable;

// Takes write access from the settings folder, closes the window and checks what follows: the
// first failed save shows one box and leaves the window visible, and the next close hides it
// whether or not the save can work by then.
const QString CantWrite = QStringLiteral("Unable to write to tabcal21.INI.");

TEST_F(ClosePolicyTest, AFailedSaveKeepsTheWindowOpenOnceThenTheNextCloseEnds)
{
    Start();
    SetFolderWritable(ConfigFolder(), false);
    Window().close();
    EXPECT_TRUE(Window().isVisible()) << "the first close is abandoned";
    EXPECT_EQ(m_box.Texts(), std::vector<QString>{CantWrite});
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(m_box.Texts(), std::vector<QString>{CantWrite}) << "no second box";
    SetFolderWritable(ConfigFolder(), true);
    EXPECT_TRUE(SettingsText().isEmpty());
}

TEST_F(ClosePolicyTest, AFileMendedAfterTheBoxIsSavedByTheNextClose)
{
    Start();
    SetFolderWritable(ConfigFolder(), false);
    Window().close();
    ASSERT_TRUE(Window().isVisible());
    SetFolderWritable(ConfigFolder(), true);
    // The memory changes only after the failed close, so finding 7 in the file proves that the
    // second close saved again, with the values of that moment.
    Type("7");
    Stroke(Qt::Key_F8);  // M+
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("Contents=7")));
}

}  // namespace
}  // namespace tabulo
