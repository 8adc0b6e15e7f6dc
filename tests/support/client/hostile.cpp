#include "support/client/hostile.h"

#include "app/app.h"
#include "platform/base/numbers.h"

namespace zarn::test {
namespace {

constexpr std::size_t Remembered = 24;
/// Above every code that the games use.
constexpr int HighestCode = 60;

} // namespace

Hostile::Hostile(Client& client, std::uint64_t seed, double meanSeconds)
    : Owner(client.platform.scheduler), client_(client), random_(seed), meanSeconds_(meanSeconds)
{
    Listen(client.Rooms(), &RoomClient::EventReceived, [this](const RoomEvent& event) {
        if (event.sender == client_.Rooms().LocalActor()) {
            // Only the numbers of the honest events count: the forged ones may be as large as a number can be.
            if (const auto count = Decode<int>(event.payload, EventCountKey); count && !IsHostile(event.payload))
                ownCount_ = std::max(ownCount_, *count);
            return;
        }
        if (IsHostile(event.payload))
            return;
        heard_.push_back(event);
        if (heard_.size() > Remembered)
            heard_.pop_front();
    });
    pester_ = Pester();
}

Step Hostile::Pester()
{
    for (;;) {
        co_await Seconds(meanSeconds_ * 2 * random_.Fraction());
        if (client_.Rooms().InRoom())
            RaiseOne();
    }
}

json::value Hostile::OddValue()
{
    switch (random_.Between(0, 7)) {
    case 0:
        return "x";
    case 1:
        return -1;
    case 2:
        return std::numeric_limits<int>::max();
    case 3:
        return std::numeric_limits<std::int64_t>::min();
    case 4:
        return nullptr;
    case 5:
        return json::array{1, 2, 3};
    case 6:
        return 1e300;
    default:
        return json::object{{"x", 1}};
    }
}

void Hostile::RaiseOne()
{
    int code = random_.Between(0, HighestCode);
    json::object payload;
    if (!heard_.empty() && random_.Fraction() < 0.8) {
        // A copy of somebody else's event: a forgery as it stands, and out of turn for this seat.
        const RoomEvent& model = heard_[std::size_t(random_.Between(0, int(heard_.size()) - 1))];
        code = model.code;
        payload = model.payload;
        if (random_.Fraction() < 0.4 && !payload.empty()) {
            auto key = payload.begin();
            std::advance(key, random_.Between(0, int(payload.size()) - 1));
            if (random_.Fraction() < 0.5)
                payload.erase(key);
            else
                key->value() = OddValue();
        }
    }
    // The count decides whether the duplicate filter lets it through at all.
    const int count = random_.Between(0, 9);
    if (count < 2)
        payload.erase(EventCountKey);
    else if (count < 4)
        payload[EventCountKey] = OddValue();
    else if (count < 9)
        payload[EventCountKey] = Saturated(qint64(ownCount_) + random_.Between(1, 3));
    else
        payload[EventCountKey] = Saturated(qint64(ownCount_) + 1000 + random_.Between(0, 1000));
    // The deal and the start of the auction are a master's to give, and one who has been master may give them.
    const bool masters = code == int(MatchEvent::NuovaPartita) || code == int(MatchEvent::StartVariante);
    if (masters && client_.Rooms().LocalPlayer().hasBeenMaster)
        code = int(MatchEvent::Niente);
    payload[Mark] = true;
    const Receivers receivers = random_.Fraction() < 0.5 ? Receivers::All : Receivers::Others;
    const Caching caching = random_.Fraction() < 0.5 ? Caching::AddToRoomCache : Caching::None;
    client_.Rooms().RaiseEvent(code, std::move(payload), receivers, caching);
    ++sent_;
}

bool IsHostile(const json::object& payload)
{
    return payload.contains(Hostile::Mark);
}

} // namespace zarn::test
