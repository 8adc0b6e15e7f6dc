/*
 * Measures the cost of refereeing by playing a few games once and then replaying their recorded
 * events into a separate referee many times. The games are played before the timer starts, so the
 * scripted clients cost nothing in the figures. The replays use the room from those games, because
 * its players give each recorded seat its actor.
 */
#include "bench/measures.h"
#include "server/services.h"
#include "support/client/simulated_table.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace zarn::tools {
namespace {

constexpr int GamesPlayed = 4;
// With all 4 games kept, 50 replays make 200 refereed games to average over.
constexpr int Replays = 50;

struct NoMail : server::Outbox {
    void Send(const server::Message&) override {}
};

// Each event is a seat, an event code and a JSON payload, in the order they are replayed.
struct PlayedGame {
    std::vector<std::tuple<int, int, QString>> events;
};

/// Whole games as a table of scripted clients played them, with the room they were played in.
std::pair<Room, std::vector<PlayedGame>> PlayGames()
{
    test::SimulatedTable table({.variante = VarianteGioco::Classica, .seed = 11});
    table.Script({.naps = 0, .playsOn = true});
    for (int game = 0; game < GamesPlayed; ++game) {
        if (!table.PlayGame().violations.isEmpty())
            throw std::runtime_error("a game to measure went wrong");
    }
    const Room room = table.players[0]->Rooms().CurrentRoom();
    std::vector<PlayedGame> games;
    server::GameBook& book = table.world.server.Get().games;
    for (const server::GameRecord& game : book.GamesOf(table.players[0]->Id(), room.name)) {
        // A replay has to bring the referee to the end of a game, so games that ended in another
        // way are left out.
        if (game.ending == server::GameEnding::Result)
            games.push_back({book.EventsOf(game.table, game.game)});
    }
    if (games.empty())
        throw std::runtime_error("no game ended with a result");
    return {room, games};
}

} // namespace

json::object MeasureRefereeing()
{
    const auto [room, games] = PlayGames();
    QTemporaryDir data;
    // Declared before the services, and so destroyed after them.
    VirtualScheduler clock(QDateTime::currentDateTimeUtc());
    SeededRandom random(1);
    NoMail mail;
    // The server's own database, on disk, so that recording costs what it does in a real run.
    server::Services services(clock, random,
                              {.dataFolder = QDir(data.path()),
                               .outbox = mail,
                               .executor = server::RunAtOnce,
                               .passwordCost = server::PasswordCost::Token});
    int dealt = 0;
    server::GameReferee referee(services.games, room, dealt);

    int events = 0;
    QElapsedTimer timer;
    timer.start();
    for (int replay = 0; replay < Replays; ++replay) {
        for (const PlayedGame& game : games) {
            // Each replay opens with a LoadMatch from the room's master, which is not counted
            // among the events.
            referee.Relayed({int(MatchEvent::LoadMatch), room.masterActor, true, {}}, true);
            // Counts start at 0 for each actor in each game: events from actors 1, 2, 1 are
            // numbered 0, 0, 1.
            std::map<int, int> counts;
            for (const auto& [seat, code, payload] : game.events) {
                const int actor = room.players.at(std::size_t(seat)).actor;
                json::object fields = ParseJson(payload.toUtf8()).value_or(json::object()).as_object();
                fields[EventCountKey] = counts[actor]++;
                referee.Relayed({code, actor, true, std::move(fields)}, true);
                ++events;
            }
            // A game still running would make the average cover less than whole games.
            if (referee.Running())
                throw std::runtime_error("a replayed game did not end");
        }
    }
    // For 200 games in 3 seconds, msPerGame is 3000 / 200 = 15. The time includes parsing the
    // payloads.
    const double games_ = double(Replays) * double(games.size());
    return {{"msPerGame", Rounded(double(timer.nsecsElapsed()) / 1e6 / games_)},
            {"eventsPerGame", Rounded(events / games_)},
            {"games", int(games_)}};
}

} // namespace zarn::tools
