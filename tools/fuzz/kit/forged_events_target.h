#pragma once

#include "match/stream/event_stream.h"
#include "support/client/world.h"
#include "tools/fuzz/kit/event_seeds.h"

namespace zarn::fuzz {

/// Forged events reach the clients of a match that was honest up to some point. An input is a code on a line of its
/// own, and a payload. Every seat sends it in turn, so that it also comes from whoever is entitled to. A table takes a
/// run of inputs, so a finding may need those before it, which the same -seed repeats.
class ForgedEventsTarget : public Target {
public:
    void Run(const QByteArray& input) final
    {
        const std::optional<ForgedEvent> event = ReadForgedEvent(input);
        if (!event)
            return;
        const int place = inputs_++ % InputsPerTable;
        if (place == 0)
            NewTable(++tables_);

        // The last input of a table goes under every number, so that the room's cache overflows and drops its oldest
        // events.
        for (const test::Client* client : Players()) {
            if (!client->Rooms().InRoom())
                continue;
            if (place == InputsPerTable - 1)
                RaiseUnderEveryNumber(client->Rooms(), *event);
            else
                RaiseUnderExpectedNumbers(client->Rooms(), *event, ExpectedFrom(client->Rooms().LocalActor()));
        }
        TableWorld().Run(0.2);
    }

    bool ChecksLeaks() const final { return true; }

protected:
    /// Ends the table there is, looks for leaks, and seats table number `table` at some point of an honest match.
    virtual void NewTable(std::uint64_t table) = 0;
    virtual test::World& TableWorld() = 0;
    virtual std::vector<test::Client*> Players() const = 0;
    /// The stream of the client's match, if he is at one.
    virtual const EventStream* StreamOf(test::Client& client) const = 0;

private:
    static constexpr int InputsPerTable = 100;

    /// The numbers that the clients at the table expect next from that sender.
    std::set<int> ExpectedFrom(int sender) const
    {
        std::set<int> expected;
        for (test::Client* client : Players()) {
            if (const EventStream* stream = StreamOf(*client))
                expected.insert(stream->LastTaken(sender).value_or(-1) + 1);
        }
        return expected;
    }

    std::uint64_t tables_ = 0;
    int inputs_ = 0;
};

} // namespace zarn::fuzz
