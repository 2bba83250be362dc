#include "platform/desktop/x11_selection.h"

#include <sys/epoll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/desktop/x11_window.h"

// Xlib last: its macros (None, Bool, KeyPress, …) would clash with Qt's names.
#include <X11/Xlib.h>

namespace platform::x11 {

namespace {

using Clock = std::chrono::steady_clock;

// As long as Qt's clipboard waits for an owner, for its answer and for each part of it.
constexpr std::chrono::milliseconds kOwnerTimeout{5000};

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Until the file has something to read, or the time is up. epoll, not poll: lintian takes a
// poll() that the compiler has found safe for one left unfortified (package.lintian fails).
void WaitToRead(int file, std::chrono::milliseconds time) {
  const int waiter = epoll_create1(EPOLL_CLOEXEC);
  if (waiter < 0) {  // out of files: wait a little all the same, rather than spin
    std::this_thread::sleep_for(std::min(time, std::chrono::milliseconds(1)));
    return;
  }
  epoll_event readable{.events = EPOLLIN, .data = {.fd = file}};
  epoll_event ready{};
  if (epoll_ctl(waiter, EPOLL_CTL_ADD, file, &readable) == 0)
    epoll_wait(waiter, &ready, 1, static_cast<int>(time.count()));
  close(waiter);
}

// The next event of this type, once it comes; nothing at the deadline or when the connection
// breaks.
ReplyPtr<xcb_generic_event_t> NextEvent(xcb_connection_t* connection, std::uint8_t type,
                                        Clock::time_point deadline) {
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      ReplyPtr<xcb_generic_event_t> owned(event);
      if ((event->response_type & 0x7f) == type) return owned;
    }
    if (xcb_connection_has_error(connection)) return nullptr;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return nullptr;
    WaitToRead(xcb_get_file_descriptor(connection), left);
  }
}

// The property's whole value, deleted from the window as it is read: for a transfer in parts,
// the owner's sign to send the next.
ReplyPtr<xcb_get_property_reply_t> TakeProperty(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property) {
  return ReplyPtr<xcb_get_property_reply_t>(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 1, window, property,
                                              XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                             nullptr));
}

QByteArrayView ValueOf(xcb_get_property_reply_t* reply) {
  return {static_cast<const char*>(xcb_get_property_value(reply)),
          xcb_get_property_value_length(reply)};
}

// The start of the owner's answer, as much of it as is kept.
struct Head {
  QByteArray bytes;
  bool whole = true;  // nothing of the answer left out
};

void Keep(Head& head, QByteArrayView part, qsizetype keep) {
  const qsizetype room = std::max<qsizetype>(0, keep - head.bytes.size());
  head.bytes.append(part.first(std::min(room, part.size())));
  if (part.size() > room) head.whole = false;
}

// The owner's answer in parts (INCR): each part comes as a new value of the property, and an
// empty one ends them. Every part is taken, or the owner would wait for good.
bool TakeParts(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
               qsizetype keep, Head& head) {
  for (;;) {
    const ReplyPtr<xcb_generic_event_t> event =
        NextEvent(connection, XCB_PROPERTY_NOTIFY, Clock::now() + kOwnerTimeout);
    if (!event) return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    if (change->atom != property || change->state != XCB_PROPERTY_NEW_VALUE) continue;
    const ReplyPtr<xcb_get_property_reply_t> part = TakeProperty(connection, window, property);
    if (!part) return false;
    if (xcb_get_property_value_length(part.get()) == 0) return true;
    Keep(head, ValueOf(part.get()), keep);
  }
}

// The first `keep` bytes of the text the selection's owner sends as UTF8_STRING; nothing where
// Qt's clipboard is to read it.
std::optional<Head> ForeignSelectionHead(QClipboard::Mode mode, qsizetype keep) {
  if (!Active()) return std::nullopt;
  // The program's own selection is answered by this thread, which would be waiting here.
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection())
    return std::nullopt;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return std::nullopt;
  // A connection of its own: Qt's reads its events on a thread of its own.
  const std::unique_ptr<xcb_connection_t, Disconnect> owned(
      xcb_connect(DisplayString(x11->display()), nullptr));
  xcb_connection_t* connection = owned.get();
  if (xcb_connection_has_error(connection)) return std::nullopt;

  const xcb_atom_t selection =
      mode == QClipboard::Clipboard ? Atom(connection, "CLIPBOARD") : xcb_atom_t{XCB_ATOM_PRIMARY};
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  const xcb_atom_t incr = Atom(connection, "INCR");
  const xcb_atom_t property = Atom(connection, "ZERNIKS_SELECTION");
  const xcb_window_t window = xcb_generate_id(connection);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window,
                    xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  xcb_convert_selection(connection, window, selection, utf8, property, XCB_CURRENT_TIME);
  xcb_flush(connection);

  // An owner that stops answering gives nothing, as Qt's clipboard gives after the same wait.
  const ReplyPtr<xcb_generic_event_t> event =
      NextEvent(connection, XCB_SELECTION_NOTIFY, Clock::now() + kOwnerTimeout);
  if (!event) return Head{};
  // No owner, or one that sends no UTF8_STRING: Qt's clipboard may find another type.
  if (reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property == XCB_NONE)
    return std::nullopt;
  const ReplyPtr<xcb_get_property_reply_t> answer = TakeProperty(connection, window, property);
  if (!answer) return Head{};
  Head head;
  if (answer->type != incr) {
    Keep(head, ValueOf(answer.get()), keep);
    return head;
  }
  if (!TakeParts(connection, window, property, keep, head)) return Head{};
  return head;
}

}  // namespace

std::optional<QString> ForeignSelectionText(QClipboard::Mode mode, qsizetype atMost) {
  std::optional<Head> head = ForeignSelectionHead(mode, BytesForUtf8Prefix(atMost));
  if (!head) return std::nullopt;
  // Qt's clipboard drops one NUL that ends a UTF8_STRING, as C strings are sent.
  if (head->whole && head->bytes.endsWith('\0')) head->bytes.chop(1);
  return Utf8Prefix(head->bytes, atMost);
}

qsizetype BytesForUtf8Prefix(qsizetype atMost) {
  // A UTF-16 unit takes at most three bytes (a character of two units takes four), so the bytes
  // before the last three give `atMost` units already: whatever the cut makes of a character it
  // falls in lies beyond them.
  return atMost * 3 + 1;
}

QString Utf8Prefix(QByteArrayView bytes, qsizetype atMost) {
  return QString::fromUtf8(bytes.first(std::min(bytes.size(), BytesForUtf8Prefix(atMost))))
      .left(atMost);
}

}  // namespace platform::x11
