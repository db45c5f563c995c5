// SPDX-License-Identifier: GPL-3.0-or-later
// Paste from other programs through real X11 selections: the program on
// Qt's X11 platform under an X server of this program's own, and an owner
// of the selection played by the test on a connection of its own, which
// answers, refuses, offers too much or hangs. This program has its own main,
// which starts the server before Qt connects to it.
#include <QApplication>
#include <QClipboard>
#include <QSocketNotifier>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "CalculFixture.h"
#include "VirtualDisplay.h"
#include "window/BevelPanel.h"
#include "window/DisplayClipboard.h"
#include "window/TCalcul.h"

namespace tabulo {
namespace {

// How long a test waits for what must come long before.
constexpr int Patience = 10000;

std::uint32_t Intern(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const std::uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// Another program that owns a selection.
class SelectionOwner {
public:
    enum class Answer {
        Text,         // the text as UTF8_STRING
        LatinOnly,    // refuses UTF8_STRING, gives the text as STRING
        InPieces,     // announces an incremental transfer (INCR)
        Never,        // a hung program: reads no request
    };

    SelectionOwner(const char* selection, Answer answer, QByteArray text = {})
        : m_connection(xcb_connect(nullptr, nullptr)), m_answer(answer), m_text(std::move(text))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1,
                          1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_utf8 = Intern(m_connection, "UTF8_STRING");
        m_incr = Intern(m_connection, "INCR");
        xcb_set_selection_owner(m_connection, m_window, Intern(m_connection, selection),
                                XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        if (answer != Answer::Never) {
            m_requests = std::make_unique<QSocketNotifier>(
                xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
            QObject::connect(m_requests.get(), &QSocketNotifier::activated, [this] { Serve(); });
        }
    }
    ~SelectionOwner()
    {
        m_requests.reset();
        xcb_disconnect(m_connection);
    }

private:
    void Serve()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                Reply(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            std::free(event);
        }
    }

    void Reply(const xcb_selection_request_event_t& request)
    {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.time = request.time;
        const std::uint32_t wanted =
            m_answer == Answer::LatinOnly ? std::uint32_t(XCB_ATOM_STRING) : m_utf8;
        if (request.target == wanted) {
            notify.property = request.property;
            if (m_answer == Answer::InPieces) {
                const std::uint32_t size = 1 << 20;
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                    request.property, m_incr, 32, 1, &size);
            } else {
                xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                    request.property, request.target, 8, m_text.size(),
                                    m_text.constData());
            }
        }
        xcb_send_event(m_connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    Answer m_answer;
    QByteArray m_text;
    xcb_window_t m_window = 0;
    std::uint32_t m_utf8 = 0;
    std::uint32_t m_incr = 0;
    std::unique_ptr<QSocketNotifier> m_requests;
};

using A = SelectionOwner::Answer;

class X11ClipboardTest : public CalculFixture {
protected:
    void Paste() { Stroke(Qt::Key_V, Qt::ControlModifier); }
    void MiddleClickOnTheDisplay()
    {
        BevelPanel* display = Window().ResultPanel();
        QTest::mouseClick(Window().windowHandle(), Qt::MiddleButton, Qt::NoModifier,
                          display->mapTo(&Window(), display->rect().center()));
    }
};

TEST_F(X11ClipboardTest, RunsOnX11)
{
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
}

TEST_F(X11ClipboardTest, WhatAnotherProgramOffers)
{
    const QByteArray tooLong(DisplayClipboard::MaxPastedLength + 1, '1');
    const QByteArray longest = QByteArray(DisplayClipboard::MaxPastedLength - 2, ' ') + "19";
    const struct {
        const char* Name;
        A Answer;
        QByteArray Text;
        const char* Display;  // "7" as typed before: refused
    } rows[] = {
        {"Utf8Text", A::Text, " 2.5E3\n", "2500"},
        {"LatinOneText", A::LatinOnly, "-19", "-19"},
        {"AtTheLengthLimit", A::Text, longest, "19"},
        {"BeyondTheLengthLimit", A::Text, tooLong, "7"},
        {"FarBeyondIt", A::Text, QByteArray(100000, '1'), "7"},
        {"InPieces", A::InPieces, "", "7"},
        {"NoNumber", A::Text, "twelve", "7"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        SelectionOwner owner("CLIPBOARD", row.Answer, row.Text);
        Stroke(Qt::Key_Escape);
        Type("7");
        const int beeps = Beeps();
        Paste();
        QTRY_VERIFY_WITH_TIMEOUT(Display() != "7" || Beeps() != beeps, Patience);
        EXPECT_EQ(Display(), row.Display);
        EXPECT_EQ(Beeps() - beeps, Display() == "7" ? 1 : 0);
    }
}

// The calculator works on while it waits for the answer; a paste asked for
// then is refused at once, and the waiting one when its time is up.
TEST_F(X11ClipboardTest, AHungOwnerFreezesNothing)
{
    for (const bool middleClick : {false, true}) {
        const char* selection = middleClick ? "PRIMARY" : "CLIPBOARD";
        SCOPED_TRACE(selection);
        const auto ask = [&] { middleClick ? MiddleClickOnTheDisplay() : Paste(); };
        SelectionOwner hung(selection, A::Never);
        Stroke(Qt::Key_Escape);
        const int beeps = Beeps();
        ask();
        EXPECT_EQ(Beeps(), beeps) << "still waiting";
        Type("12+7=");
        EXPECT_EQ(Display(), "19");
        ask();
        ask();
        EXPECT_EQ(Beeps() - beeps, 2) << "the pastes asked for meanwhile";
        QTRY_COMPARE_WITH_TIMEOUT(Beeps() - beeps, 3, Patience);
        EXPECT_EQ(Display(), "19");
    }
}

TEST_F(X11ClipboardTest, NoOwnerRefusesAtOnce)
{
    Type("7");
    {
        // A program that took the clipboard and ended.
        SelectionOwner ended("CLIPBOARD", A::Text, "19");
    }
    const int beeps = Beeps();
    Paste();
    QTRY_COMPARE_WITH_TIMEOUT(Beeps() - beeps, 1, Patience);
    EXPECT_EQ(Display(), "7");
}

TEST_F(X11ClipboardTest, OwnCopyPastesBack)
{
    Type("1/8=");
    Stroke(Qt::Key_C, Qt::ControlModifier);
    Stroke(Qt::Key_Escape);
    Paste();
    EXPECT_EQ(Display(), "0.125") << "at once: Qt holds the text";
}

}  // namespace
}  // namespace tabulo

int main(int argc, char** argv)
{
    // Test discovery only lists the tests: no server for that.
    const bool listing = argc > 1 && std::strcmp(argv[1], "--gtest_list_tests") == 0;
    std::unique_ptr<tabulo::testing::VirtualDisplay> server;
    if (!listing) {
        server = std::make_unique<tabulo::testing::VirtualDisplay>();
        if (server->Name().empty()) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return 1;
        }
        setenv("DISPLAY", server->Name().c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", listing ? "offscreen" : "xcb", 1);
    std::unique_ptr<QApplication> application = std::make_unique<QApplication>(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    application.reset();
    return failed;
}
