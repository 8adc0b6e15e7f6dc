#pragma once

#include "duel/table/briscola_match_manager.h"
#include "support/client/world.h"

namespace zarn::test {

/// Plays a client's seat at a two-player table, through the handlers that a person's controls call.
class BriscolaPlayer : public Owner {
public:
    struct Habits {
        /// The chance of one turn.
        double timeOut = 0;
        // The chances of one glance at the table, in any phase of a trick, so that they cross the other seat's steps.
        double forfeit = 0;
        double lifebuoy = 0;
        /// Asks for a new match after a result. A return leg is always played.
        bool playsAgain = false;
        /// Takes his seat back at once after a lost connection.
        bool rejoins = false;
    };

    BriscolaPlayer(Client& client, std::uint64_t seed);

    Habits habits;

private:
    Step Play();
    /// Answers how long to wait before looking again.
    double Act(BriscolaMatchManager& match);
    bool Happens(double chance) { return random_.Fraction() < chance; }
    void Confirm();

    Client& client_;
    SeededRandom random_;
};

/// From the menu to the list of two-player tables.
void OpenBriscolaTables(World& world, Client& client);

struct BriscolaOptions {
    bool veloce = true;
    bool scoperta = false;
    ModalitaGioco modalita = ModalitaGioco::Starter;
};

/// From the menu to the scene of one new two-player table, before the deal. Throws on a failure.
void StartBriscola(World& world, Client& master, Client& guest, const BriscolaOptions& options = {});

} // namespace zarn::test
