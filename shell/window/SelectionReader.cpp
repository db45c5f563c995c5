// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/SelectionReader.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace tabulo {
namespace {

// A reply of libxcb, freed with free().
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Take(Reply* reply)
{
    // A null reply, which libxcb gives on an error, stays null here and is not freed.
    return Owned<Reply>(reply, &std::free);
}

}  // namespace

std::unique_ptr<SelectionReader> SelectionReader::Open(const char* display)
{
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(display, &screenNumber);
    // xcb_connect returns an object even when it fails, so the error has to be asked for and the
    // object still released.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screen number 1 of two takes one step and leaves rem at 1; number 1 of a single screen runs
    // rem down to 0.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<SelectionReader>(new SelectionReader(connection, screens.data->root));
}

// The Atom calls in this list use m_connection, so it must stay declared before the atoms.
SelectionReader::SelectionReader(xcb_connection_t* connection, std::uint32_t root)
    : m_connection(connection),
      m_root(root),
      m_utf8String(Atom("UTF8_STRING")),
      m_string(XCB_ATOM_STRING),
      m_incr(Atom("INCR")),
      m_property(Atom("TABULO_SELECTION")),
      m_events(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection),
                                                 QSocketNotifier::Read))
{
    QObject::connect(m_events.get(), &QSocketNotifier::activated, [this] { TakeEvents(); });
    m_deadline.setSingleShot(true);
    QObject::connect(&m_deadline, &QTimer::timeout, [this] { Finish(std::nullopt); });
}

SelectionReader::~SelectionReader()
{
    // The notifier watches the descriptor that xcb_disconnect closes, so it goes first.
    m_events.reset();
    xcb_disconnect(m_connection);
}

bool SelectionReader::Usable() const
{
    return xcb_connection_has_error(m_connection) == 0;
}

std::uint32_t SelectionReader::Atom(const char* name) const
{
    const auto reply = Take(xcb_intern_atom_reply(
        m_connection,
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

void SelectionReader::Read(const char* selection, std::size_t maxBytes, int deadlineMs, Done done)
{
    m_done = std::move(done);
    m_maxBytes = maxBytes;
    m_selection = Atom(selection);
    m_window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Started before Ask, which on a broken connection goes straight to Finish, where the timer is
    // stopped.
    m_deadline.start(deadlineMs);
    Ask(m_utf8String);
}

void SelectionReader::Ask(std::uint32_t target)
{
    m_target = target;
    // The owner answers with a SelectionNotify to the window; the server
    // answers at once for a selection that has no owner.
    xcb_convert_selection(m_connection, m_window, m_selection, target, m_property,
                          XCB_CURRENT_TIME);
    // libxcb buffers requests; unflushed, this one could stay here and never be answered.
    xcb_flush(m_connection);
    if (!Usable())
        Finish(std::nullopt);
}

void SelectionReader::TakeEvents()
{
    // Polls until the queue is empty: the replies awaited in Answered can pull further events off
    // the socket, and the notifier would not report those.
    while (xcb_generic_event_t* raw = xcb_poll_for_event(m_connection)) {
        const auto event = Take(raw);
        // The high bit marks an event sent by another client, as an owner's answer is: 159 & 0x7f
        // gives 31, XCB_SELECTION_NOTIFY.
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY || !Busy())
            continue;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        // A late answer to an earlier reading names that reading's window and is passed over.
        if (notify->requestor == m_window && notify->selection == m_selection)
            Answered(notify->property);
    }
    if (!Usable())
        Finish(std::nullopt);
}

void SelectionReader::Answered(std::uint32_t property)
{
    if (property == XCB_ATOM_NONE) {
        // Owners older than UTF-8 offer Latin-1 text only.
        if (m_target == m_utf8String)
            Ask(m_string);
        else
            Finish(std::nullopt);
        return;
    }
    // The size first: a long text is neither fetched nor, in pieces (INCR),
    // waited for.
    const auto size = Take(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
        nullptr));
    // Asked for zero bytes, the server still tells the type, the format and, in bytes_after, the
    // whole size. A missing property has format 0 and ends here; an empty text passes and gives an
    // empty string, not nothing.
    if (!size || size->type == m_incr || size->format != 8 || size->bytes_after > m_maxBytes) {
        Finish(std::nullopt);
        return;
    }
    // The length counts units of four bytes, rounded up: 10 bytes ask for 3 units, which cover 12.
    const auto text = Take(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                         (size->bytes_after + 3) / 4),
        nullptr));
    if (!text) {
        Finish(std::nullopt);
        return;
    }
    const char* bytes = static_cast<const char*>(xcb_get_property_value(text.get()));
    const int length = xcb_get_property_value_length(text.get());
    // The type the owner stored decides the decoding, not the target asked for.
    Finish(text->type == m_string ? QString::fromLatin1(bytes, length)
                                  : QString::fromUtf8(bytes, length));
}

void SelectionReader::Finish(std::optional<QString> text)
{
    // The deadline, an answer and a broken connection all end here; whichever comes second finds
    // no reading and does nothing.
    if (!Busy())
        return;
    m_deadline.stop();
    xcb_destroy_window(m_connection, m_window);
    xcb_flush(m_connection);
    m_window = 0;
    // The callback may start the next reading.
    Done done = std::move(m_done);
    m_done = nullptr;
    // Comes last, with the window and callback already cleared, so that a Read started inside it
    // is not overwritten.
    done(std::move(text));
}

}  // namespace tabulo
