/*
 * Decides what goes wrong at a table and does it to a client. The rates are drawn once, Draw then
 * picks a fault by weight, and Inflict applies it and answers in seconds how long it lasts.
 * Inflict neither waits nor undoes anything, so the caller waits that long and then calls Heal.
 */
#include "sim/faults.h"

#include "core/dialogs/dialog_screens.h"

namespace zarn::tools {

FaultRates::FaultRates(Random& random)
{
    // The order of these draws is part of what a seed means: moving one changes the rates of a
    // replayed table.
    for (double& weight : weights_)
        weight = random.Fraction();
    weights_[int(Fault::None)] *= 2;
    slowest_ = 3 * random.Fraction();
    slowShare_ = 0.05 * random.Fraction();
    hostile_ = random.Fraction() < 0.25;
    hostileSeconds_ = 1 + 10 * random.Fraction();
}

Fault FaultRates::Draw(Random& random) const
{
    // The weights need not sum to 1. With weights 0.5, 0.3 and 0.2, a pick of 0.6 falls to 0.1,
    // then to -0.2, and takes the second fault.
    double pick = random.Fraction() * std::accumulate(weights_.begin(), weights_.end(), 0.0);
    for (int fault = 0; fault < FaultCount; ++fault) {
        pick -= weights_[std::size_t(fault)];
        if (pick < 0)
            return Fault(fault);
    }
    // Reached only if rounding leaves the pick at zero or just above.
    return Fault::None;
}

std::function<Duration()> FaultRates::LinkDelay(std::uint64_t seed) const
{
    // The closure holds copies and its own generator, so it may outlive these rates.
    return [random = SeededRandom(seed), slowest = slowest_, slowShare = slowShare_]() mutable {
        const bool slow = random.Fraction() < slowShare;
        return ToDuration(slow ? slowest * random.Fraction() : 0.05 * random.Fraction());
    };
}

void LeaveTable(test::Client& client)
{
    if (auto* scene = client.Scene<Screen>())
        scene->Back();
    if (auto* question = client.Popup<YesNoManager>())
        question->OnClickConferma();
}

void Heal(test::Client& client)
{
    test::MemoryRoomConnector& link = test::World::RoomLink(client);
    link.SetReachable(true);
    link.SetStalled(false);
    client.http.Heal();
}

double Inflict(Fault fault, test::Client& client, Random& random, double ttlSeconds)
{
    test::MemoryRoomConnector& link = test::World::RoomLink(client);
    switch (fault) {
    case Fault::None:
    case Fault::Lifebuoys:
        return 0;
    case Fault::Leave:
    case Fault::TwoLeave:
    case Fault::MasterLeave:
        LeaveTable(client);
        return 0;
    case Fault::Drop:
    case Fault::MasterDrop:
        link.Cut();
        return 0;
    case Fault::LongDrop:
        // Unreachable before the cut, so that no rejoin can slip in between.
        link.SetReachable(false);
        link.Cut();
        return ttlSeconds + 2 + 10 * random.Fraction();
    case Fault::Stall:
        link.SetStalled(true);
        return 1 + 2 * ttlSeconds * random.Fraction();
    case Fault::FailingCalls:
        client.http.Fail("/");
        return 3 + 30 * random.Fraction();
    case Fault::LateReplies:
        // Late, but within the time that a settlement is given before the next entry.
        client.http.Delay("/", 0.2 + 0.6 * random.Fraction());
        return 60;
    }
    return 0;
}

const char* NameOf(Fault fault)
{
    constexpr std::array names{"none",          "leave", "two leave",     "master leaves", "drop",     "master drops",
                               "drop past ttl", "stall", "failing calls", "late replies",  "lifebuoys"};
    return names.at(std::size_t(fault));
}

} // namespace zarn::tools
