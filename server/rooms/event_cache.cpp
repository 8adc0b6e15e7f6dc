/*
 * Keeps relayed events as encoded messages under rising serials, so that a player can be sent
 * those after a given one. Add stores an event and then drops the oldest to stay within the
 * limits; byte sums for the whole and for each sender must match the entries, which is why removal
 * goes through Drop.
 */
#include "server/rooms/event_cache.h"

#include "platform/rooms/protocol.h"

namespace zarn::server {

bool EventCache::IsRepeat(const RoomEvent& event) const
{
    const auto sender = senders_.find(event.sender);
    if (sender == senders_.end())
        return false;
    const auto& last = sender->second.lastNumbered;
    return last && last->code == event.code && last->payload == event.payload;
}

QByteArray EventCache::Add(RoomEvent event, Receivers receivers)
{
    const int actor = event.sender;
    QByteArray message = room_protocol::EncodeServiceMessage(room_protocol::Event{++lastSerial_, event});
    entries_.push_back({lastSerial_, actor, receivers == Receivers::All, message});
    bytes_ += message.size();

    Sender& sender = senders_[actor];
    sender.bytes += message.size();
    if (event.payload.contains(EventCountKey))
        sender.lastNumbered = std::move(event);

    // Drop forgets a sender with nothing left, so he is looked up afresh each time, and `sender`
    // may dangle from here. A message over the limit by itself is dropped too, but still returned.
    while (senders_.contains(actor) && senders_.at(actor).bytes > MaxBytesPerSender)
        Drop(std::ranges::find(entries_, actor, &Entry::sender));
    while (bytes_ > MaxBytes)
        Drop(entries_.begin());
    return message;
}

void EventCache::Clear()
{
    // Events outlive one Clear: with the mark at 5 and the last serial 9, this drops up to 5 and
    // keeps 6 to 9 for the next.
    while (!entries_.empty() && entries_.front().serial <= lastCleared_)
        Drop(entries_.begin());
    lastCleared_ = lastSerial_;
    // Senders number their events afresh in every match.
    for (auto& [actor, sender] : senders_)
        sender.lastNumbered.reset();
}

std::vector<QByteArray> EventCache::After(qint64 serial, int actor) const
{
    std::vector<QByteArray> messages;
    for (const Entry& entry : entries_) {
        if (entry.serial > serial && (entry.alsoForSender || entry.sender != actor))
            messages.push_back(entry.message);
    }
    return messages;
}

void EventCache::Drop(const std::deque<Entry>::iterator& entry)
{
    bytes_ -= entry->message.size();
    if ((senders_.at(entry->sender).bytes -= entry->message.size()) == 0)
        senders_.erase(entry->sender);
    entries_.erase(entry);
}

} // namespace zarn::server
