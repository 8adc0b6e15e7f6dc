#pragma once

#include "support/client/client.h"

namespace zarn::test {

struct Habits {
    /// He takes up to this long over each choice, and at least half of it.
    double thinkSeconds = 0.3;
    /// The share of choices in which he does something odd, though legal, instead of what looks best.
    double whims = 0.2;
    /// The share of turns in which he lets his time run out.
    double naps = 0.01;
    /// He asks for the next game at the end of one.
    bool playsOn = true;
};

/// Plays for a client from the waiting room on, through the handlers that a person's controls call. He wakes only when
/// his screen changes, on whatever clock the client runs. The same seed gives the same choices.
class ScriptedPlayer : public Owner {
public:
    ScriptedPlayer(Client& client, std::uint64_t seed, Habits habits = {});

    // For the script of a game.
    Random& Chance() { return random_; }
    bool IsWhimsical() const { return habits_.whims > 0; }
    bool HasWhim() { return random_.Fraction() < habits_.whims; }
    /// Now and then he sleeps through a turn; the script must then leave it alone.
    bool FallsAsleep();

    template <class T>
    T AnyOf(const std::vector<T>& choices)
    {
        return choices.at(std::size_t(random_.Between(0, int(choices.size()) - 1)));
    }

    int Naps() const { return naps_; }

private:
    void Watch(const Screen* screen);
    /// What he would do now; empty when the screen asks nothing of him. Finding out changes nothing.
    Action NextAction();
    void Wake();
    Step Attend();

    Client& client_;
    SeededRandom random_;
    Habits habits_;
    Step attention_;
    bool asleep_ = false;
    int naps_ = 0;
};

} // namespace zarn::test
