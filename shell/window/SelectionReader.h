// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace tabulo {

// Reads the text of an X11 selection (CLIPBOARD or PRIMARY) without waiting
// for its owner: Qt's own reading blocks the whole program until the owner
// answers or five seconds pass, once per format it tries, and a hung owner
// froze the calculator for 15 s a paste. This one asks on a connection of
// its own, answers through the event loop, and gives up at a deadline.
class SelectionReader {
public:
    // What a reading gives: the text, or nothing when there is no owner, the
    // owner refused or did not answer in time, or the text is too long.
    using Done = std::function<void(std::optional<QString>)>;

    // A connection to the display (nullptr: $DISPLAY); nullptr when it
    // cannot be reached.
    static std::unique_ptr<SelectionReader> Open(const char* display = nullptr);
    ~SelectionReader();
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    // Whether a reading is under way.
    bool Busy() const { return m_window != 0; }
    // Whether the connection still works; a broken one reads nothing more.
    bool Usable() const;

    // Starts reading `selection` ("CLIPBOARD" or "PRIMARY"); `done` is called
    // once, from the event loop, at the latest after `deadlineMs`. A text of
    // more than `maxBytes` bytes is not fetched. Call only when not Busy.
    void Read(const char* selection, std::size_t maxBytes, int deadlineMs, Done done);

private:
    SelectionReader(xcb_connection_t* connection, std::uint32_t root);

    std::uint32_t Atom(const char* name) const;
    void Ask(std::uint32_t target);
    void TakeEvents();
    void Answered(std::uint32_t property);
    void Finish(std::optional<QString> text);

    xcb_connection_t* m_connection;
    std::uint32_t m_root;
    std::uint32_t m_utf8String;
    std::uint32_t m_string;
    std::uint32_t m_incr;
    std::uint32_t m_property;  // where the owner puts the text
    std::unique_ptr<QSocketNotifier> m_events;
    QTimer m_deadline;

    // The reading under way: a window of its own for each, so that an owner
    // that answers after the deadline finds it gone.
    std::uint32_t m_window = 0;
    std::uint32_t m_selection = 0;
    std::uint32_t m_target = 0;
    std::size_t m_maxBytes = 0;
    Done m_done;
};

}  // namespace tabulo
