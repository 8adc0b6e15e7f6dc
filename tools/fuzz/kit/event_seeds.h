#pragma once

#include "platform/base/record.h"
#include "platform/rooms/protocol.h"
#include "platform/rooms/room_client.h"
#include "tools/fuzz/kit/target.h"

#include <QByteArray>
#include <QByteArrayList>

#include <map>
#include <optional>
#include <set>
#include <vector>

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

/// Raises the event, kept in the room's cache, under each of the numbers in turn.
inline void RaiseUnder(const std::vector<int>& numbers, RoomClient& sender, const ForgedEvent& event)
{
    json::object payload = event.payload;
    for (const int count : numbers) {
        payload[EventCountKey] = count;
        sender.RaiseEvent(event.code, payload, Receivers::All, Caching::AddToRoomCache);
    }
}

/// Raises the event under every number from the highest down: a client takes from a sender only the number that it
/// expects next from him, so one of them reaches the handlers and the rest are dropped as repeats or forgeries. No
/// honest seat comes near the highest within one table of inputs.
inline void RaiseUnderEveryNumber(RoomClient& sender, const ForgedEvent& event)
{
    constexpr int Highest = 255;
    std::vector<int> numbers;
    for (int count = Highest; count >= 0; --count)
        numbers.push_back(count);
    RaiseUnder(numbers, sender, event);
}

/// Raises the event under the numbers that the clients expect next from the sender: first one ahead of them all, which
/// every client drops as a forgery, then each expected one from the highest down, so that each client takes one and
/// only one, and last one behind, which they drop as a repeat. Far cheaper than every number, and it reaches the same
/// handlers.
inline void RaiseUnderExpectedNumbers(RoomClient& sender, const ForgedEvent& event, const std::set<int>& expected)
{
    std::vector<int> numbers(expected.rbegin(), expected.rend());
    if (numbers.empty())
        numbers.push_back(0);
    numbers.insert(numbers.begin(), numbers.front() + 1);
    if (numbers.back() > 0)
        numbers.push_back(numbers.back() - 1);
    RaiseUnder(numbers, sender, event);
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
