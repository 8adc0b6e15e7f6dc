#include "sim/five_player_games.h"

#include "core/records/tournament_rules.h"
#include "lobby/tables/table_rules.h"
#include "sim/false_claims.h"
#include "sim/false_counts.h"
#include "sim/faults.h"
#include "sim/manches.h"
#include "support/client/hostile.h"
#include "support/client/simulated_table.h"

namespace zarn::tools {
namespace {

using namespace test;
using Ending = MatchManager::Ending;

/// A table as an honest creator makes it in the create-table dialog: an opening bid and a hand size that its mode
/// offers, and the caller-plays rule only where the dialog shows it. A tournament's table is the matchmaking's. The
/// draws are those that the tables kept for replay were made with.
SimulatedTable::Setup SetupOf(const Sitting& sitting, Random& random)
{
    using enum ModalitaGioco;
    constexpr std::array modes{Ospite, Starter, Hard, Battle, Torneo, TorneoTeam};
    const VarianteGioco variante = sitting.variante;
    const bool monte = variante == VarianteGioco::Monte;
    const int mani = random.Between(7, 8);
    const int startAsta = monte ? 81 : 61 + 10 * random.Between(0, 2);
    const ModalitaGioco modalita = modes[random.Between(0, modes.size() - 1)];
    const bool giocaChiamante = random.Between(0, 1) == 1;
    return {.variante = variante,
            .modalita = modalita,
            .giocaChiamante = giocaChiamante && variante == VarianteGioco::Classica,
            .seed = sitting.seed,
            .prepare = [=](SimulatedTable& table) {
                const auto holds = [](const std::vector<int>& values, int value) {
                    return std::ranges::find(values, value) != values.end();
                };
                const ModalitaModel& mode = *(*table.players[0])->title.FindMode(variante, modalita);
                OpzioniTavoloModel& options = table.settings.Impostazioni;
                // A bid that the mode does not offer becomes the highest that it does (Giro Morto's 61 its 91).
                const std::vector<int> bids = OfferedStartBids(variante, mode);
                if (!bids.empty())
                    options.StartAsta = holds(bids, startAsta) ? startAsta : bids.back();
                if (!mode.Mani.empty())
                    SetHands(options, variante, holds(mode.Mani, mani) ? mani : mode.Mani.front());
            }};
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

void SlowDownLinks(SimulatedTable& table, const FaultRates& rates, Random& random)
{
    for (const Client* client : table.players)
        World::RoomLink(*client).SetDelay(rates.LinkDelay(random.Next()));
}

int MasterSeat(const SimulatedTable& table)
{
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (table.players[std::size_t(seat)]->Rooms().IsMasterClient())
            return seat;
    }
    return 0;
}

/// The mischief of one game, from the waiting room to the end screen. Sets `gone` when a seat is given up for good.
Step Disturb(Owner&, SimulatedTable& table, Fault fault, Random& random, bool& gone)
{
    const double ttl = (*table.players[0])->title.DefaultServer.PlayerTTLGame / 1000.0;
    co_await Seconds(150 * random.Fraction());
    std::vector<int> seats{random.Between(0, SeatCount - 1)};
    if (fault == Fault::MasterDrop || fault == Fault::MasterLeave)
        seats = {MasterSeat(table)};
    if (fault == Fault::TwoLeave)
        seats.push_back((seats[0] + random.Between(1, SeatCount - 1)) % SeatCount);
    if (fault == Fault::Lifebuoys) {
        for (int asking = 0; asking < SeatCount; ++asking)
            table.AskLifebuoy(asking);
    }
    gone = fault == Fault::Leave || fault == Fault::TwoLeave || fault == Fault::MasterLeave || fault == Fault::LongDrop;
    double lasts = 0;
    for (const int seat : seats) {
        if (fault == Fault::FailingCalls)
            table.failedCalls.set(std::size_t(seat));
        if (fault == Fault::Leave || fault == Fault::TwoLeave || fault == Fault::MasterLeave)
            table.leftByChoice.set(std::size_t(seat));
        lasts = std::max(lasts, Inflict(fault, *table.players[std::size_t(seat)], random, ttl));
    }
    co_await Seconds(lasts);
    for (const int seat : seats)
        Heal(*table.players[std::size_t(seat)]);
}

/// A hostile player can leave the others waiting for him, which they do: after a while he is shown the door.
Step Expel(Owner&, SimulatedTable& table, bool& gone)
{
    co_await Seconds(600);
    LeaveTable(*table.players[std::size_t(*table.hostile)]);
    gone = true;
}

/// Nobody is at the table or on his way there; after a seat was given up for good, those who are left may wait for
/// new players.
bool HasBrokenUp(const SimulatedTable& table, bool gone)
{
    const QStringList atTable = gone ? QStringList{"Game"} : QStringList{"Game", "EndMatch", "Salotto"};
    return std::ranges::none_of(table.players,
                                [&](const Client* client) { return atTable.contains(client->SceneName()); });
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
    const FaultRates rates(random);
    std::optional<Hostile> hostile;
    if (sitting.faults) {
        SlowDownLinks(table, rates, random);
        if (rates.HasHostile()) {
            table.hostile = random.Between(0, SeatCount - 1);
            hostile.emplace(*table.players[std::size_t(*table.hostile)], random.Next(), rates.HostileSeconds());
            // Nor does he publish his manche, which would keep a bad one off the boards.
            table.players[std::size_t(*table.hostile)]->http.Withhold("PUBBLICA_PUNTI_TORNEO_4302");
        }
    }

    SittingReport report;
    const int mostGames = std::min(sitting.mostGames, MostGamesAt(table));
    for (bool playsOn = true; playsOn && std::ssize(report.games) < mostGames;) {
        Owner mischief(table.world.clock);
        bool gone = false;
        const Fault fault = sitting.faults ? rates.Draw(random) : Fault::None;
        if (fault != Fault::None)
            Disturb(mischief, table, fault, random, gone);
        if (table.hostile)
            Expel(mischief, table, gone);
        const GameReport game = table.PlayGame([&] { return HasBrokenUp(table, gone); });
        for (Client* client : table.players)
            Heal(*client);
        ++report.tally[QString("fault: ") + NameOf(fault)];
        if (!game.seen.ending && game.violations.isEmpty()) {
            ++report.tally["broke up between games"];
            break;
        }
        QStringList violations = game.violations;
        // The hostile player also asks the backend for what the game did not give him, and posts counts, a tournament
        // game and a receipt that the server never gave him.
        if (table.hostile && game.seen.ending) {
            violations += MakeFalseClaims(table, game.seen, *table.hostile, report.tally);
            violations += MakeFalseCounts(table, game.seen, *table.hostile, report.tally);
        }
        violations += CheckManches(table, report.tally);
        for (QString& violation : violations)
            violation =
                QString("after the fault \"%1\"%2, ")
                    .arg(NameOf(fault), table.hostile ? QString(" with seat %1 hostile").arg(*table.hostile) : "") +
                violation;
        report.games.push_back({TraceOf(table.settings, game), violations});
        Tally(game.seen, report.tally);
        ++report.tally["mode: " + zarn::NameOf(table.settings.Modalita)];
        playsOn = game.violations.isEmpty() && game.seen.ending == Ending::Result &&
                  table.players[0]->Rooms().CurrentRoom().IsFull();
    }
    report.tally["time-outs"] = table.Naps();
    report.tally["hostile events"] += hostile ? hostile->Sent() : 0;
    report.virtualSeconds = ToSeconds(table.world.clock.Now());
    return report;
}

} // namespace zarn::tools
