// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the desktop session (signals and the session manager), an exit
// without a close, and window places beyond what the window system can hold.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "CalculFixture.h"
#include "EnvironmentValue.h"
#include "FolderWritable.h"
#include "TapeFolder.h"
#include "settings/ProfileStorage.h"
#include "settings/TapeFile.h"
#include "window/TCalcul.h"

// An exit without a close leaves the program's objects allocated, as Qt's
// exit at a lost X connection does: where the build has LeakSanitizer, it
// leaves such an exit alone.
static bool g_exitWithoutCleanup = false;
extern "C" int __lsan_is_turned_off()
{
    return g_exitWithoutCleanup;
}

namespace tabulo {
namespace {

using ShutdownTest = ProgramFixture;
using testing::EnvironmentValue;
using testing::SetFolderWritable;
using testing::StateFile;

const QString CantWrite = QStringLiteral("Unable to write to tabcal21.INI.");

TEST_F(ShutdownTest, TheEndOfTheSessionSavesAndEnds)
{
    const struct {
        const char* name;
        std::vector<int> sent;
    } rows[] = {
        {"SIGTERM", {SIGTERM}},
        {"SIGHUP", {SIGHUP}},
        {"SIGINT", {SIGINT}},
        // Both come at a logout; the second waits for the end under way.
        {"SIGTERM, then SIGHUP before it is handled", {SIGTERM, SIGHUP}},
    };
    // As in a terminal's foreground, where Ctrl+C sends SIGINT; a test runner
    // may have started this program with it ignored.
    std::signal(SIGINT, SIG_DFL);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WriteSettings(QStringLiteral("[Memory]\nContents=41\n"));
        Start();
        Type("1");
        Stroke(Qt::Key_F8);
        for (int signal : row.sent)
            ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
        EXPECT_TRUE(SettingsText().contains(QStringLiteral("Contents=42")));
        EXPECT_TRUE(m_box.Texts().empty());
        TheProgram().Calcul.reset();
    }
}

TEST_F(ShutdownTest, OnceTheProgramIsEndingFurtherEndingSignalsAreDropped)
{
    // A fresh process, as the program's own; the signals' fate is its exit status.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::signal(SIGINT, SIG_DFL);
    Start();
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
    // Taken apart as at the program's exit, which is still to come.
    TheProgram().Calcul.reset();
    EXPECT_EXIT(
        {
            for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGTERM})
                ::raise(signal);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Alive for as long as the fault installed below is.
std::weak_ptr<int> g_faultAlive;

// Qt's exit(1) at a lost X connection runs the save after the static
// destructors of what was first used after the start: the first save's among
// them (a session manager's request to save, say).
TEST_F(ShutdownTest, TheSaveAtAnExitWithoutACloseUsesNothingDestroyed)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Start();
    EXPECT_EXIT(
        {
            auto alive = std::make_shared<int>();
            g_faultAlive = alive;
            InjectFileFault([alive = std::move(alive)](FileStep) {
                if (g_faultAlive.expired())
                    std::_Exit(3);
                return 0;
            });
            g_exitWithoutCleanup = true;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ShutdownTest, AnExitWithoutACloseWritesTheTapeAndTheTapeWindowsState)
{
    // A fresh process, with the threads Qt started in it (D-Bus's among
    // them), which its exit waits for; it runs this test anew, and writes
    // into this process's state folder.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr char SharedState[] = "TABULO_TEST_SHARED_STATE";
    const std::optional<QByteArray> shared = qEnvironmentVariableIsSet(SharedState)
                                                 ? qgetenv(SharedState)
                                                 : qgetenv("XDG_STATE_HOME");
    const EnvironmentValue forTheExit(SharedState, shared);
    const EnvironmentValue state("XDG_STATE_HOME", shared);
    Start();
    Type("4+");
    Stroke(Qt::Key_T, Qt::ControlModifier, "\x14");
    // The copy is taken when the event loop waits (QTest::qWait never does).
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
    // As Qt's X11 platform ends the program when its connection breaks; the
    // copy of this process writes into the same folders.
    EXPECT_EXIT(
        {
            g_exitWithoutCleanup = true;
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "");
    // The run's date line, then its step.
    const QList<QByteArray> tape = StateFile(StateFolder(), "tape.txt").split('\n');
    EXPECT_TRUE(TapeLineDate(tape.value(0).toStdString()).isValid()) << tape.value(0).data();
    EXPECT_EQ(tape.mid(1), (QList<QByteArray>{"4 +", ""}));
    EXPECT_TRUE(StateFile(StateFolder(), "tape-window.ini").contains("Shown=1\n"));
}

// Qt hands the session manager's requests on through its own QSessionManager,
// a child of the application: the request to save emits commitDataRequest
// with it, and "die" sends the application a Quit event.
QSessionManager& TheSessionManager()
{
    auto* manager = QCoreApplication::instance()->findChild<QSessionManager*>();
    if (!manager)
        throw std::logic_error("Qt made no session manager");
    return *manager;
}

void SessionManagerRequestsSave()
{
    emit qApp->commitDataRequest(TheSessionManager());
}

void SessionManagerSaysDie()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

TEST_F(ShutdownTest, TheSessionManagersRequestToSaveSavesAndKeepsTheWindow)
{
    WriteSettings(QStringLiteral("[Memory]\nContents=41\n"));
    Start();
    Type("1");
    Stroke(Qt::Key_F8);
    SessionManagerRequestsSave();
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("Contents=42")));
    QTest::qWait(50);
    ASSERT_TRUE(Window().isVisible()) << "a cancelled logout keeps the calculator";
    Stroke(Qt::Key_F8);
    SessionManagerSaysDie();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("Contents=43")));
    EXPECT_TRUE(m_box.Texts().empty());
}

TEST_F(ShutdownTest, AFailedSaveForTheSessionManagerLeavesTheCloseItsBox)
{
    Start();
    SetFolderWritable(ConfigFolder(), false);
    SessionManagerRequestsSave();
    EXPECT_TRUE(m_box.Texts().empty()) << "no box while the logout may go on";
    ASSERT_TRUE(Window().isVisible());
    // The logout was cancelled; the user's own close reports the fault once.
    Window().close();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(m_box.Texts(), std::vector<QString>{CantWrite});
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(m_box.Texts(), std::vector<QString>{CantWrite});
    SetFolderWritable(ConfigFolder(), true);
}

TEST_F(ShutdownTest, TheSessionManagersQuitEndsWithoutABoxWhenTheSaveFails)
{
    Start();
    SetFolderWritable(ConfigFolder(), false);
    SessionManagerSaysDie();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(m_box.Texts().empty());
    SetFolderWritable(ConfigFolder(), true);
}

TEST_F(ShutdownTest, TheEndOfTheSessionEndsWhenTheSaveFails)
{
    Start();
    SetFolderWritable(ConfigFolder(), false);
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
    EXPECT_TRUE(m_box.Texts().empty()) << "no one is there to answer a box";
    SetFolderWritable(ConfigFolder(), true);
}

// The program's own box of a failed close, up when the session ends: nobody
// will answer it, and the close goes on to the tape.
TEST_F(ShutdownTest, AnEndWhileTheClosesBoxIsUpEndsItAndWritesTheTape)
{
    const struct {
        const char* name;
        std::function<void()> end;
    } rows[] = {
        {"SIGTERM", [] { ::raise(SIGTERM); }},
        {"SIGHUP", [] { ::raise(SIGHUP); }},
        {"the session manager's quit", SessionManagerSaysDie},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The tape's lines stay in memory from row to row; its files go.
        QDir(StateFolder() + "/tabulocalc").removeRecursively();
        Start();
        Type("4+");
        Stroke(Qt::Key_T, Qt::ControlModifier, "\x14");
        SetFolderWritable(ConfigFolder(), false);
        InstallErrorBox(nullptr);
        AllowModal(true);
        QString boxText;
        bool answered = false;
        QTimer whileTheBoxIsUp;
        QObject::connect(&whileTheBoxIsUp, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxText = box->text();
                whileTheBoxIsUp.stop();
                row.end();
            }
        });
        whileTheBoxIsUp.start(10);
        // A box left up would hang the test: it is answered after a while.
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answered = true;
                box->button(QMessageBox::Ok)->click();
            }
        });
        answer.start(3000);
        Window().close();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().isVisible(); }, 5000));
        AllowModal(false);
        InstallErrorBox(&m_box);
        SetFolderWritable(ConfigFolder(), true);
        EXPECT_EQ(boxText, CantWrite);
        EXPECT_FALSE(answered) << "the end took the box away";
        EXPECT_TRUE(StateFile(StateFolder(), "tape.txt").endsWith("4 +\n"));
        EXPECT_TRUE(StateFile(StateFolder(), "tape-window.ini").contains("Shown=1\n"));
        TheProgram().Calcul.reset();
    }
}

TEST_F(ShutdownTest, PlacesBeyondTheWindowSystemComeOntoTheScreenAndAreSavedWhereTheyAre)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto startAt = [this](const char* stored) {
        WriteSettings(QStringLiteral("[Form]\n") + QLatin1String(stored) + '\n');
        Start();
        EXPECT_EQ(Window().size(), QSize(TCalcul::ClientWidth, TCalcul::CompactHeight));
    };
    const auto closeAndExpectSaved = [this] {
        const QPoint place = Window().pos();
        Window().close();
        const QString text = SettingsText();
        EXPECT_TRUE(text.contains(QStringLiteral("Left=%1\n").arg(place.x()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Top=%1\n").arg(place.y()))) << text.toStdString();
        TheProgram().Calcul.reset();
    };
    // Beyond the 16-bit coordinates of X11, where Qt's arithmetic would overflow.
    startAt("Left=2147483647\nTop=2147483600");
    EXPECT_EQ(Window().frameGeometry().bottomRight(), screen.bottomRight());
    closeAndExpectSaved();
    startAt("Left=-2147483648\nTop=-$7FFFFFFF");
    EXPECT_EQ(Window().frameGeometry().topLeft(), screen.topLeft());
    closeAndExpectSaved();
    startAt("Left=-100\nTop=300");
    EXPECT_EQ(Window().pos(), QPoint(-100, 300)) << "partly off the screen, within reach";
    closeAndExpectSaved();
}

}  // namespace
}  // namespace tabulo
