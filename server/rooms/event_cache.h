#pragma once

#include "platform/rooms/room.h"

#include <deque>

namespace zarn::server {

/// A room's cached events, encoded for sending. It is bounded, and a sender who overfills it loses only his own.
class EventCache {
public:
    static constexpr qsizetype MaxBytesPerSender = 64 * 1024;
    static constexpr qsizetype MaxBytes = 8 * MaxBytesPerSender;

    /// Whether this is another copy of the numbered event that its sender had cached last.
    bool IsRepeat(const RoomEvent& event) const;
    /// Answers the message that carries the event.
    QByteArray Add(RoomEvent event, Receivers receivers);
    /// Newcomers get nothing older than this. The events stay until the next clearing, for a player who turns out to
    /// have lost his connection before they reached him.
    void Clear();

    qint64 LastCleared() const { return lastCleared_; }
    /// The messages for `actor` with a serial above `serial`, in order.
    std::vector<QByteArray> After(qint64 serial, int actor) const;

private:
    struct Entry {
        qint64 serial;
        int sender;
        bool alsoForSender;
        QByteArray message;
    };

    /// It is known for as long as one of its events is kept.
    struct Sender {
        qsizetype bytes = 0;
        std::optional<RoomEvent> lastNumbered;
    };

    void Drop(const std::deque<Entry>::iterator& entry);

    std::deque<Entry> entries_;
    std::map<int, Sender> senders_;
    qsizetype bytes_ = 0;
    qint64 lastSerial_ = 0;
    qint64 lastCleared_ = 0;
};

} // namespace zarn::server
