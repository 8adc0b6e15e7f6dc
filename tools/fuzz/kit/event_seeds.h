#pragma once

#include "platform/base/record.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/room_client.h"
#include "tools/fuzz/kit/target.h"

#include <QByteArray>
#include <QByteArrayList>

#include <map>
#include <optional>

namespace zarn::fuzz {

/// An input of the match targets: the event's code on a line of its own, and its payload.
struct ForgedEvent {
    int code = 0;
    json::object payload;
};

inline QByteArray InputOf(int code, const QByteArray& payload)
{
    return QByteArray::number(code) + '\n' + payload;
}

inline std::optional<ForgedEvent> ReadForgedEvent(const QByteArray& input)
{
    const auto [line, text] = SplitFirstLine(input);
    const int code = line.toInt();
    auto payload = FromJson<json::object>(text);
    if (!payload || code < 0 || code > room_protocol::MaxEventCode)
        return std::nullopt;
    return ForgedEvent{code, std::move(*payload)};
}

/// Raises the event, kept in the room's cache, under every number from the highest down: a client takes from a
/// sender only the number that it expects next from him, so one of them reaches the handlers and the rest are dropped
/// as repeats or forgeries. No honest seat comes near the highest within one table of inputs.
inline void RaiseUnderEveryNumber(RoomClient& sender, const ForgedEvent& event)
{
    constexpr int Highest = 255;
    json::object payload = event.payload;
    for (int count = Highest; count >= 0; --count) {
        payload[EventCountKey] = count;
        sender.RaiseEvent(event.code, payload, Receivers::All, Caching::AddToRoomCache);
    }
}

/// Adds, by its code, each event with its blank payload. An honest game seldom forfeits or bans, so these start from
/// what it does not send.
template <class... Events>
void AddBlankEvents(std::map<int, QByteArray>& byCode)
{
    ((byCode[int(Events::Code)] = InputOf(int(Events::Code), ToJson(Events{}).toUtf8())), ...);
}

inline QByteArrayList SeedsOf(const std::map<int, QByteArray>& byCode)
{
    QByteArrayList seeds;
    for (const auto& [code, seed] : byCode)
        seeds.append(seed);
    return seeds;
}

} // namespace zarn::fuzz
