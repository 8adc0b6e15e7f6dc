#include "sim/briscola_games.h"

#include "core/cloud/cloud_manager.h"
#include "core/dialogs/dialog_screens.h"
#include "duel/results/briscola_notices.h"
#include "rules/stakes.h"
#include "server/services.h"
#include "sim/false_claims.h"
#include "sim/faults.h"
#include "support/client/briscola_player.h"
#include "support/client/hostile.h"

#include "support/client/seating.h"
#include <bitset>

namespace zarn::tools {
namespace {

Amounts operator-(const Amounts& after, const Amounts& before)
{
    return {after.Gemme - before.Gemme, after.Chips - before.Chips, after.Gettoni - before.Gettoni};
}

constexpr double LongestMatchSeconds = 3600;

/// Two rich scripted players in a world of their own. Seat s is `players_[s]`.
class SimulatedDuel {
public:
    explicit SimulatedDuel(const Sitting& sitting);

    /// Adds one match, of one leg or two, to the report. Answers whether the table can play another.
    bool PlayMatch(SittingReport& report);

private:
    void Watch(std::size_t seat);
    bool HasEnded(const test::Client& client) const;
    /// Checks a seat's money, and answers its line of the trace.
    /// Gems and chips at the client's counters and at the server.
    struct Balances {
        Amounts counters;
        Amounts server;
    };
    Balances BalancesOf(std::size_t seat);
    json::object Account(std::size_t seat, const Balances& before, bool broken, SimulatedGame& game);
    /// The server's record of the match just ended must be the match that the honest clients played.
    void CheckRecord(bool result, bool broken, SimulatedGame& game);
    static Step Disturb(Owner&, SimulatedDuel& duel, Fault fault);
    static Step Expel(Owner&, SimulatedDuel& duel);

    SeededRandom random_;
    test::World world_;
    std::vector<test::Client*> players_ = test::AddPlayers(world_, 2);
    std::deque<test::BriscolaPlayer> scripted_;
    std::array<json::array, 2> events_;
    ZarnRoomProperty table_;
    QString tableId_;
    FaultRates rates_{random_};
    bool faults_ = false;
    std::optional<std::size_t> hostileSeat_;
    std::optional<test::Hostile> hostile_;
    /// During the current match.
    std::bitset<2> failedCalls_;
    std::bitset<2> gone_;
    /// The number of the last match whose record was checked.
    int recorded_ = 0;
};

SimulatedDuel::SimulatedDuel(const Sitting& sitting) : random_(sitting.seed), world_(sitting.seed)
{
    constexpr int Riches = 10'000'000;
    for (test::Client* client : players_) {
        client->http.recording = false;
        world_.server.SetBalance(client->Id(), GemmeCode, Riches);
        world_.server.SetBalance(client->Id(), ChipsCode, Riches);
        (*client)->currencies.Inizializza(Riches, Riches, world_.ServerBalances(*client).Gettoni);
    }
    const test::BriscolaOptions options{random_.Fraction() < 0.6, random_.Fraction() < 0.3,
                                        ModalitaGioco(random_.Between(0, int(ModalitaGioco::Battle)))};
    test::StartBriscola(world_, *players_[0], *players_[1], options);
    table_ = SettingsOf(players_[0]->Rooms().CurrentRoom().properties);
    tableId_ = players_[0]->Rooms().CurrentRoom().name;

    // Some tables are quick to call for a lifebuoy, so that forfeits cross cancellations as well as each other.
    const bool lifebuoys = random_.Fraction() < 0.3;
    for (std::size_t seat = 0; seat < players_.size(); ++seat) {
        Watch(seat);
        scripted_.emplace_back(*players_[seat], random_.Next()).habits = {
            .timeOut = 0.02,
            .forfeit = sitting.faults ? (lifebuoys ? 0 : 0.002) : 0.0003,
            .lifebuoy = sitting.faults ? (lifebuoys ? 0.02 : 0) : (lifebuoys ? 0.004 : 0.0002),
            .rejoins = true};
        if (sitting.faults)
            test::World::RoomLink(*players_[seat]).SetDelay(rates_.LinkDelay(random_.Next()));
    }
    faults_ = sitting.faults;
    if (faults_ && rates_.HasHostile()) {
        hostileSeat_ = std::size_t(random_.Between(0, 1));
        hostile_.emplace(*players_[*hostileSeat_], random_.Next(), rates_.HostileSeconds());
    }
}

/// One fault, some time into the match: from before the deal to the end screen.
Step SimulatedDuel::Disturb(Owner&, SimulatedDuel& duel, Fault fault)
{
    const double ttl = (*duel.players_[0])->title.DefaultServer.PlayerTTLGame / 1000.0;
    co_await Seconds(150 * duel.random_.Fraction());
    std::vector<std::size_t> seats{std::size_t(duel.random_.Between(0, 1))};
    if (fault == Fault::MasterDrop || fault == Fault::MasterLeave)
        seats = {duel.players_[0]->Rooms().IsMasterClient() ? 0U : 1U};
    if (fault == Fault::TwoLeave)
        seats = {0, 1};
    double lasts = 0;
    for (const std::size_t seat : seats) {
        duel.failedCalls_[seat] = duel.failedCalls_[seat] || fault == Fault::FailingCalls;
        duel.gone_[seat] = duel.gone_[seat] || fault == Fault::Leave || fault == Fault::TwoLeave ||
                           fault == Fault::MasterLeave || fault == Fault::LongDrop;
        lasts = std::max(lasts, Inflict(fault, *duel.players_[seat], duel.random_, ttl));
    }
    co_await Seconds(lasts);
    for (const std::size_t seat : seats)
        Heal(*duel.players_[seat]);
}

/// A hostile player can leave the other waiting for him, and even lose his own forfeit: after a while his phone goes
/// away for good.
Step SimulatedDuel::Expel(Owner&, SimulatedDuel& duel)
{
    co_await Seconds(900);
    duel.gone_[*duel.hostileSeat_] = true;
    test::MemoryRoomConnector& link = test::World::RoomLink(*duel.players_[*duel.hostileSeat_]);
    link.SetReachable(false);
    link.Cut();
}

void SimulatedDuel::Watch(std::size_t seat)
{
    const auto* match = players_[seat]->Scene<BriscolaMatchManager>();
    QObject::connect(match, &BriscolaMatchManager::applied, [this, seat](const RoomEvent& event) {
        json::object payload = event.payload;
        payload.erase(EventCountKey);
        const int sender = event.sender == players_[0]->Rooms().LocalActor() ? 0 : 1;
        events_[seat].push_back(json::object{{"code", event.code}, {"seat", sender}, {"payload", payload}});
    });
}

bool SimulatedDuel::HasEnded(const test::Client& client) const
{
    // Whoever has lost his seat is told so, and may leave the table.
    if (client.SceneName() != "Briscola" || client.Popup<TimeOutManager>())
        return true;
    const auto* end = client.Popup<EndMatchBriscola>();
    return end ? end->Risultato().Esito != EsitoBriscola::Aperto
               : client.Popup<BriscolaRimborsoManager>() || client.Popup<AbbandonoBriscolaManager>();
}

SimulatedDuel::Balances SimulatedDuel::BalancesOf(std::size_t seat)
{
    return {test::World::Counters(*players_[seat]), world_.ServerBalances(*players_[seat])};
}

json::object SimulatedDuel::Account(std::size_t seat, const Balances& before, bool broken, SimulatedGame& game)
{
    const test::Client& client = *players_[seat];
    const auto* end = client.Popup<EndMatchBriscola>();
    EsitoBriscola esito = end ? end->Risultato().Esito : EsitoBriscola::Aperto;
    // A hostile seat is paid and charged by the match that the honest one played, whatever its own client showed.
    const bool hostile = hostileSeat_ == seat;
    if (hostile) {
        const auto* other = players_[1 - seat]->Popup<EndMatchBriscola>();
        constexpr std::array opposite{EsitoBriscola::Aperto, EsitoBriscola::Sconfitta, EsitoBriscola::Vittoria,
                                      EsitoBriscola::Pareggio};
        esito = other ? opposite.at(std::size_t(other->Risultato().Esito)) : EsitoBriscola::Aperto;
    }
    const OpzioniTavoloModel& options = table_.Impostazioni;
    const Amounts server = world_.ServerBalances(client) - before.server;
    const Amounts counters = test::World::Counters(client) - before.counters;

    Amounts due;
    if (esito == EsitoBriscola::Vittoria)
        due = {options.CashBackGemme, options.PostaChips - options.IngressoChips};
    else if (esito == EsitoBriscola::Sconfitta)
        due = {-options.IngressoGemme, -options.PostaChips - options.IngressoChips};
    const Amounts moved{server.Gemme, server.Chips};
    // The server takes a loss itself; a win is paid when it is asked for, which a hostile client may not do.
    const bool unclaimed = hostile && esito == EsitoBriscola::Vittoria && moved == Amounts{};
    if (!broken && !failedCalls_[seat] && moved != due && !unclaimed) {
        game.violations.append(QString("seat %1: the server moved %2 gems and %3 chips, where %4 and %5 are due")
                                   .arg(seat)
                                   .arg(moved.Gemme)
                                   .arg(moved.Chips)
                                   .arg(due.Gemme)
                                   .arg(due.Chips));
    }
    // A client that left or lost its seat has read its balances again once the leave settled; one whose calls failed
    // may not know what they did.
    if (!failedCalls_[seat] && hostileSeat_ != seat && counters != server) {
        game.violations.append(
            QString("seat %1: the counters moved %2 gems and %3 chips, the server's balances %4 and %5")
                .arg(seat)
                .arg(counters.Gemme)
                .arg(counters.Chips)
                .arg(server.Gemme)
                .arg(server.Chips));
    }
    // A leaver forfeits his deposit and his entry, once. A hostile client can lose his own forfeit on the way, by
    // numbering his forgeries like it, and then pays both for the loss and for leaving.
    const int deposit = options.CauzioneGemme + options.IngressoGemme;
    if (hostileSeat_ != seat && moved.Gemme < -deposit)
        game.violations.append(QString("seat %1: lost %2 gems").arg(seat).arg(-moved.Gemme));

    return {{"role", "None"},
            {"points", end ? end->Risultato().Hero.Punti.Totali.value_or(0) : 0},
            {"gems", counters.Gemme},
            {"chips", counters.Chips},
            {"serverGems", server.Gemme},
            {"serverChips", server.Chips}};
}

void SimulatedDuel::CheckRecord(bool result, bool broken, SimulatedGame& game)
{
    // A table that breaks up before its deal has had no match.
    const std::size_t honest = hostileSeat_ == 0U ? 1 : 0;
    const std::vector<server::GameRecord> matches =
        world_.server.Get().ledger->GamesOf(players_[honest]->Id(), tableId_);
    if (matches.empty() || matches.back().game <= recorded_) {
        if (result)
            game.violations.append("the server has no record of the match");
        return;
    }
    const server::GameRecord& match = matches.back();
    recorded_ = match.game;
    if (match.ending == server::GameEnding::Running) {
        game.violations.append("the server's record of the match has not ended");
        return;
    }
    if (!result) {
        // One seat left, was refunded or lost his seat: no result, whatever else the record says.
        if (match.ending == server::GameEnding::Result && !broken)
            game.violations.append("the server's record has a result that the clients did not reach");
        if (players_[honest]->Popup<AbbandonoBriscolaManager>() && match.ending != server::GameEnding::Abandonment)
            game.violations.append(
                QString("the server's record of an abandonment ended as %1").arg(zarn::NameOf(match.ending)));
        return;
    }
    if (match.ending != server::GameEnding::Result)
        game.violations.append(QString("the server's record of a result ended as %1").arg(zarn::NameOf(match.ending)));
    // A hostile client may have played a match of its own: the record is the one that the honest client played.
    for (std::size_t seat = 0; seat < players_.size(); ++seat) {
        if (hostileSeat_ == seat)
            continue;
        const int recorded = match.SeatIndexOf(players_[seat]->Id());
        const RisultatoBriscola& seen = players_[seat]->Popup<EndMatchBriscola>()->Risultato();
        constexpr std::array outcomes{server::SeatOutcome::None, server::SeatOutcome::Won, server::SeatOutcome::Lost,
                                      server::SeatOutcome::Drawn};
        if (recorded < 0 || match.seats.at(std::size_t(recorded)).points != seen.Hero.Punti.Totali.value_or(-1) ||
            match.seats.at(std::size_t(recorded)).outcome != outcomes.at(std::size_t(seen.Esito)))
            game.violations.append(
                QString("seat %1: the server's record has another player, total or outcome").arg(seat));
    }
    if (hostile_)
        return;
    json::array events;
    for (const auto& [seat, code, payload] : world_.server.Get().games.EventsOf(match.table, match.game))
        events.push_back(json::object{
            {"code", code}, {"seat", seat}, {"payload", ParseJson(payload.toUtf8()).value_or(json::object())}});
    if (events != events_[honest])
        game.violations.append(QString("the server recorded %1 events, the clients applied %2")
                                   .arg(events.size())
                                   .arg(events_[honest].size()));
}

bool SimulatedDuel::PlayMatch(SittingReport& report)
{
    SimulatedGame& game = report.games.emplace_back();
    const std::array before{BalancesOf(0), BalancesOf(1)};
    std::optional<Owner> mischief(std::in_place, world_.clock);
    Fault fault = faults_ ? rates_.Draw(random_) : Fault::None;
    // Both have a lifebuoy of their own at hand.
    fault = fault == Fault::Lifebuoys ? Fault::None : fault;
    if (fault != Fault::None)
        Disturb(*mischief, *this, fault);
    if (hostile_)
        Expel(*mischief, *this);
    const auto hasEnded = [this](std::size_t seat) {
        return HasEnded(*players_[seat]) || (hostileSeat_ == seat && gone_[seat]);
    };
    const bool ended = world_.RunUntil([&] { return hasEnded(0) && hasEnded(1); }, LongestMatchSeconds);
    // Nothing more goes wrong once the match has ended.
    mischief.reset();
    for (test::Client* client : players_)
        Heal(*client);
    const QString prefix =
        QString("after the fault \"%1\"%2, ")
            .arg(NameOf(fault), hostileSeat_ ? QString(" with seat %1 hostile").arg(*hostileSeat_) : "");
    ++report.tally[QString("fault: ") + NameOf(fault)];
    if (!ended) {
        game.violations.append(prefix + "the match did not end on both clients");
        return false;
    }
    // A client that has left or lost its seat hears what its leave cost at its next question to the server.
    const bool anyLeft = std::ranges::any_of(players_, [](const test::Client* client) {
        return client->SceneName() != "Briscola" || client->Popup<TimeOutManager>();
    });
    world_.Run(4 + (anyLeft ? CloudManager::LeaveAskSeconds + 1 : 0));
    report.virtualSeconds = ToSeconds(world_.clock.Now());

    const bool veloce = table_.Impostazioni.Veloce;
    const std::array ends{players_[0]->Popup<EndMatchBriscola>(), players_[1]->Popup<EndMatchBriscola>()};
    const bool result = ends[0] && ends[1] && ends[0]->Risultato().Esito != EsitoBriscola::Aperto &&
                        ends[1]->Risultato().Esito != EsitoBriscola::Aperto;
    const bool broken = !result || gone_.any();
    const json::array seats{Account(0, before[0], broken, game), Account(1, before[1], broken, game)};
    const qint64 points = seats[0].at("points").as_int64() + seats[1].at("points").as_int64();
    // A forfeit takes its place among the plays: a forfeit that comes after the last trick changes nothing.
    const bool forfeit = result && (ends[0]->Risultato().Rinuncia || ends[1]->Risultato().Rinuncia);
    if (result && !forfeit && points != PuntiTotali * (veloce ? 1 : 2))
        game.violations.append(QString("the piles hold %1 points").arg(points));
    if (result && forfeit && !hostile_ && ends[0]->Risultato().Esito == ends[1]->Risultato().Esito)
        game.violations.append("both clients see the same outcome of a forfeit");
    if (result && !hostile_ && events_[0] != events_[1])
        game.violations.append("the clients applied other events");
    if (result && !hostile_ && ends[0]->Risultato().Hero.Punti != ends[1]->Risultato().Avversario.Punti)
        game.violations.append("the clients ended the match differently");
    for (std::size_t seat = 0; seat < players_.size(); ++seat) {
        if (hostileSeat_ == seat)
            continue;
        for (const json::value& event : events_[seat]) {
            const json::object& applied = event.as_object();
            // Anybody may say at any time that he himself is ready.
            const bool ownReadiness = applied.at("code") == int(MatchEvent::EndDividiCarte) ||
                                      applied.at("code") == int(MatchEvent::GiocatorePronto);
            if (!ownReadiness && test::IsHostile(applied.at("payload").as_object()))
                game.violations.append(QString("seat %1 applied an event that its sender had no right to: %2")
                                           .arg(seat)
                                           .arg(QString::fromUtf8(SerializeJson(event))));
        }
    }
    CheckRecord(result, broken, game);
    // The hostile player also asks the backend for what the match did not give him.
    if (hostileSeat_)
        game.violations += MakeFalseClaims(world_, players_, tableId_, int(*hostileSeat_), report.tally);
    for (QString& violation : game.violations)
        violation.prepend(prefix);

    const std::size_t honest = hostileSeat_ == 0U ? 1 : 0;
    const char* ending = result                                                ? "result"
                         : players_[honest]->Popup<AbbandonoBriscolaManager>() ? "abandonment"
                                                                               : "refund";
    game.trace = {{"variant", "Briscola"},     {"mode", WriteJson(zarn::NameOf(table_.Modalita))},
                  {"ending", ending},          {"options", WriteJson(table_.Impostazioni)},
                  {"events", events_[honest]}, {"seats", seats}};
    events_ = {};
    // A client unsure of its counters reads the server's balances later, maybe during the next match: until then its
    // counters can move otherwise than the server's balances.
    for (std::size_t seat = 0; seat < players_.size(); ++seat) {
        const Balances now = BalancesOf(seat);
        failedCalls_[seat] =
            failedCalls_[seat] && (now.counters.Gemme != now.server.Gemme || now.counters.Chips != now.server.Chips);
    }
    ++report.tally[veloce ? "Briscola, single deal" : "Briscola, two legs"];
    ++report.tally[QString("ending: ") + ending];
    report.tally["open hands"] += table_.Impostazioni.IsScoperta;
    report.tally["forfeit"] += forfeit;
    report.tally["draw"] += result && ends[0]->Risultato().Esito == EsitoBriscola::Pareggio;
    report.tally["hostile events"] = hostile_ ? hostile_->Sent() : 0;
    if (broken || !game.violations.isEmpty())
        return false;

    for (const test::Client* client : players_)
        client->Popup<EndMatchBriscola>()->OnClickNuovaPartita();
    return world_.RunUntil([this] { return !HasEnded(*players_[0]) && !HasEnded(*players_[1]); });
}

} // namespace

SittingReport PlayBriscolaGames(const Sitting& sitting)
{
    SimulatedDuel table(sitting);
    SittingReport report;
    while (table.PlayMatch(report) && std::ssize(report.games) < sitting.mostGames) {
    }
    return report;
}

} // namespace zarn::tools
