#pragma once

#include "support/client/client.h"

#include <deque>

namespace zarn::test {

/// Makes a seated client hostile: besides playing as usual, it keeps raising events that it has no right to. It copies
/// what others sent, as if it were them or as if its turn had come; it cuts keys from payloads and puts values of the
/// wrong type or size in them; and it sends codes that nobody expects, with made-up counts. Each such event carries
/// `Mark`, so that a check can tell whether anybody applied one.
class Hostile : public Owner {
public:
    static constexpr char Mark[] = "Hostile";

    Hostile(Client& client, std::uint64_t seed, double meanSeconds);

    int Sent() const { return sent_; }

private:
    Step Pester();
    void RaiseOne();
    json::value OddValue();

    Client& client_;
    SeededRandom random_;
    double meanSeconds_;
    /// The latest events from others, to copy.
    std::deque<RoomEvent> heard_;
    int ownCount_ = 0;
    int sent_ = 0;
    Step pester_;
};

/// True when one of the events carries the mark of a hostile client.
bool IsHostile(const json::object& payload);

} // namespace zarn::test
