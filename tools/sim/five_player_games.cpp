#include "sim/five_player_games.h"

#include "core/records/tournament_rules.h"
#include "support/client/simulated_table.h"

namespace zarn::tools {
namespace {

using namespace test;
using Ending = MatchManager::Ending;

SimulatedTable::Setup SetupOf(const Sitting& sitting, Random& random)
{
    using enum ModalitaGioco;
    constexpr std::array modes{Ospite, Starter, Hard, Battle, Torneo, TorneoTeam};
    const bool monte = sitting.variante == VarianteGioco::Monte;
    return {.variante = sitting.variante,
            .mani = random.Between(7, 8),
            .startAsta = monte ? 81 : 61 + 10 * random.Between(0, 2),
            .modalita = modes[random.Between(0, modes.size() - 1)],
            .giocaChiamante = random.Between(0, 1) == 1,
            .seed = sitting.seed};
}

/// A tournament's table breaks up with the session or the manche.
int MostGamesAt(const SimulatedTable& table)
{
    const AppTitle& title = (*table.players[0])->title;
    const VarianteGioco variante = table.settings.Variante;
    if (table.settings.Modalita == ModalitaGioco::Torneo)
        return GetMaxPartite(title.Torneo, variante);
    return table.settings.Modalita == ModalitaGioco::TorneoTeam ? title.TorneoTeam.Find(variante)->MaxPartite
                                                                : std::numeric_limits<int>::max();
}

void SlowDownLinks(SimulatedTable& table, Random& random)
{
    for (const Client* client : table.players)
        World::RoomLink(*client).SetDelay([&random] { return ToDuration(0.1 * random.Fraction()); });
}

/// Some time into the game, one thing goes wrong.
Step Disturb(Owner&, SimulatedTable& table, Random& random)
{
    const double delay = 8 + 50 * random.Fraction();
    const int seat = random.Between(0, SeatCount - 1);
    const int fault = random.Between(0, 9);
    co_await Seconds(delay);
    MemoryRoomConnector& link = World::RoomLink(*table.players[seat]);
    if (fault == 0) {
        table.Abandon(seat);
    } else if (fault == 1) {
        for (int asking = 0; asking < SeatCount; ++asking)
            table.AskLifebuoy(asking);
    } else if (fault < 6) {
        link.Cut();
    } else {
        link.SetStalled(true);
        table.world.clock.Post(ToDuration(4), table.players[seat]->Rooms().Life(), [&link] { link.SetStalled(false); });
    }
}

/// Everybody has found his way from the table, as when a seat was lost between two games.
bool HasBrokenUp(const SimulatedTable& table)
{
    return std::ranges::none_of(table.players, [](const Client* client) {
        return QStringList{"Game", "EndMatch", "Salotto"}.contains(client->SceneName());
    });
}

const char* NameOf(std::optional<Ending> ending)
{
    constexpr std::array names{"result", "refund", "abandonment", "suspended", "left"};
    return ending ? names[std::size_t(*ending)] : "stuck";
}

json::object TraceOf(const ZarnRoomProperty& table, const GameReport& report)
{
    json::array events;
    for (const auto& [code, seat, payload] : report.seen.events)
        events.push_back(json::object{{"code", code}, {"seat", seat}, {"payload", payload}});
    json::array seats;
    for (const Seat seat : AllSeats) {
        const Giocatore& giocatore = report.seen.partita[seat];
        const auto& [counters, server] = report.movements[std::size_t(seat)];
        seats.push_back(json::object{{"role", WriteJson(zarn::NameOf(giocatore.ruolo))},
                                     {"points", giocatore.punti},
                                     {"gems", counters.Gemme},
                                     {"chips", counters.Chips},
                                     {"serverGems", server.Gemme},
                                     {"serverChips", server.Chips}});
    }
    return {{"variant", WriteJson(zarn::NameOf(table.Variante))},
            {"mode", WriteJson(zarn::NameOf(table.Modalita))},
            {"ending", NameOf(report.seen.ending)},
            {"options", WriteJson(table.Impostazioni)},
            {"events", events},
            {"seats", seats}};
}

void Tally(const SeenGame& game, std::map<QString, int>& tally)
{
    const Partita& partita = game.partita;
    const bool fuoriPunto = partita.epilogo == Epilogo::FuoriPunto;
    const bool alone = partita.chiamante && partita[*partita.chiamante].ruolo == TipoGiocatore::SuperChimante;
    ++tally[QString("%1, %2 tricks").arg(zarn::NameOf(partita.variante)).arg(partita.opzioni.Mani)];
    ++tally[QString("ending: ") + NameOf(game.ending)];
    tally["all passed"] += game.Count(MatchEvent::HannoPassatoTutti);
    tally["pezzente"] += game.Count(MatchEvent::Pezzente);
    tally["lowered call"] += game.Count(MatchEvent::ScalaChiamata);
    tally["lay-down"] += game.Count(MatchEvent::ShowCalamano);
    tally["fuori punto"] += fuoriPunto;
    tally["lone caller"] += alone && !fuoriPunto;
}

} // namespace

SittingReport PlayFivePlayerGames(const Sitting& sitting)
{
    SeededRandom random(sitting.seed);
    SimulatedTable table(SetupOf(sitting, random));
    for (Client* client : table.players)
        client->http.recording = false;
    table.Script({.whims = 0.05 + 0.4 * random.Fraction()});
    if (sitting.faults)
        SlowDownLinks(table, random);

    SittingReport report;
    const int mostGames = std::min(sitting.mostGames, MostGamesAt(table));
    for (bool playsOn = true; playsOn && std::ssize(report.games) < mostGames;) {
        Owner mischief(table.world.clock);
        if (sitting.faults)
            Disturb(mischief, table, random);
        const GameReport game = table.PlayGame();
        if (sitting.faults && !game.seen.ending && game.seen.events.empty() && HasBrokenUp(table)) {
            ++report.tally["broke up between games"];
            break;
        }
        report.games.push_back({TraceOf(table.settings, game), game.violations});
        Tally(game.seen, report.tally);
        ++report.tally["mode: " + zarn::NameOf(table.settings.Modalita)];
        playsOn = game.violations.isEmpty() && game.seen.ending == Ending::Result &&
                  table.players[0]->Rooms().CurrentRoom().IsFull();
    }
    report.tally["time-outs"] = table.Naps();
    report.virtualSeconds = ToSeconds(table.world.clock.Now());
    return report;
}

} // namespace zarn::tools
