#pragma once

#include "match/table/match_manager.h"
#include "support/client/scripted_player.h"
#include "support/client/seating.h"

#include <bitset>

namespace zarn::test {

/// One game as one client saw it.
struct SeenGame {
    struct Event {
        int code = 0;
        int seat = 0;
        json::object payload;

        bool operator==(const Event&) const = default;
    };

    /// The room's name.
    QString table;
    /// In the order applied.
    std::vector<Event> events;
    std::optional<MatchManager::Ending> ending;
    /// As it stood at the ending.
    Partita partita;

    int Count(MatchEvent code) const { return int(std::ranges::count(events, int(code), &Event::code)); }
};

/// One game as it was played.
struct GameReport {
    struct Movement {
        Amounts counters;
        Amounts server;
    };

    /// By a client who stayed to the end.
    SeenGame seen;
    /// By seat: from before the entry to after the settlement.
    std::array<Movement, SeatCount> movements;
    /// What went wrong; empty after a sound game.
    QStringList violations;
};

/// Five rich players in a world of their own, in the waiting room of one table, or at the start of a
/// tournament's game. Seat s is `players[s]`.
class SimulatedTable {
public:
    struct Setup {
        VarianteGioco variante = VarianteGioco::Classica;
        int mani = 8;
        /// The first bid that the mode offers, unless given.
        std::optional<int> startAsta;
        ModalitaGioco modalita = ModalitaGioco::Starter;
        bool giocaChiamante = false;
        std::uint64_t seed = 1;
        /// Keeps the server's database there, so that it can be restarted.
        std::optional<QDir> dataFolder;
        /// Runs before the players sit down.
        std::function<void(SimulatedTable&)> prepare;
    };

    explicit SimulatedTable(const Setup& setup);

    /// Lets scripted players take over the seats from `first` on.
    void Script(const Habits& habits = {}, int first = 0);
    /// Runs until every client has ended its next game and settled it, and checks that they agree and that the money
    /// is right. Stops early, with no ending, once `brokenUp` holds for the clients that have no game under way.
    GameReport PlayGame(const std::function<bool()>& brokenUp = {});

    /// Null unless that seat's client is at the table.
    MatchManager* At(int seat) const { return players.at(std::size_t(seat))->Scene<MatchManager>(); }
    /// Gives up a seat by the back button.
    void Abandon(int seat);
    void AskLifebuoy(int seat);
    int Naps() const;

    World world;
    std::vector<Client*> players;
    ZarnRoomProperty settings;
    /// Seats whose calls to the backend or the web API may have failed, in this game or before: their counters may
    /// differ from the server's balances. PlayGame clears a seat's once its counters are the server's balances again.
    std::bitset<SeatCount> failedCalls;
    /// Seats given up by the back button during the game, whose players were told that they lose their entry. Cleared
    /// by PlayGame.
    std::bitset<SeatCount> leftByChoice;
    /// A seat that sends what it has no right to; it need not agree with the others.
    std::optional<int> hostile;

private:
    void Record(std::size_t seat, MatchManager& table);
    GameReport::Movement Balances(std::size_t seat);
    void ForgetFailedCalls();
    void Check(GameReport& report, const std::vector<SeenGame>& seen);
    /// The server's record of the game must be the game that the honest clients agree on.
    void CheckRecord(GameReport& report);
    int EntryChips() const;

    SeededRandom seeds_;
    Owner recorder_{world.clock};
    std::deque<ScriptedPlayer> scripted_;
    /// By seat, the games that PlayGame has not reported yet.
    std::array<std::deque<SeenGame>, SeatCount> games_;
    /// By seat, how many games PlayGame has reported: the number of the front one in games_.
    std::array<int, SeatCount> reported_{};
    std::array<GameReport::Movement, SeatCount> balances_;
};

} // namespace zarn::test
