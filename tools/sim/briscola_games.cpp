#include "sim/briscola_games.h"

#include "core/briscola_function.h"
#include "duel/results/briscola_notices.h"
#include "support/client/briscola_player.h"
#include "support/client/seating.h"

namespace zarn::tools {
namespace {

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
    json::object Account(std::size_t seat, const Amounts& before, SimulatedGame& game);

    SeededRandom random_;
    test::World world_;
    std::vector<test::Client*> players_ = test::AddPlayers(world_, 2);
    std::deque<test::BriscolaPlayer> scripted_;
    std::array<json::array, 2> events_;
    ZarnRoomProperty table_;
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

    // Some tables are quick to call for a lifebuoy, so that forfeits cross cancellations as well as each other.
    const bool lifebuoys = random_.Fraction() < 0.3;
    for (std::size_t seat = 0; seat < players_.size(); ++seat) {
        Watch(seat);
        scripted_.emplace_back(*players_[seat], random_.Next()).habits = {
            .timeOut = 0.02, .forfeit = 0.0003, .lifebuoy = lifebuoys ? 0.004 : 0.0002};
        if (sitting.faults) {
            test::World::RoomLink(*players_[seat]).SetDelay([link = SeededRandom(random_.Next())]() mutable {
                return ToDuration(0.4 * link.Fraction());
            });
        }
    }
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
    const auto* end = client.Popup<EndMatchBriscola>();
    return end ? end->Risultato().Esito != EsitoBriscola::Aperto : client.Popup<BriscolaRimborsoManager>() != nullptr;
}

json::object SimulatedDuel::Account(std::size_t seat, const Amounts& before, SimulatedGame& game)
{
    const test::Client& client = *players_[seat];
    const auto* end = client.Popup<EndMatchBriscola>();
    const EsitoBriscola esito = end ? end->Risultato().Esito : EsitoBriscola::Aperto;
    const OpzioniTavoloModel& options = table_.Impostazioni;
    const Amounts server = world_.ServerBalances(client);
    const Amounts counters = test::World::Counters(client);

    Amounts due;
    if (esito == EsitoBriscola::Vittoria)
        due = {options.CashBackGemme, options.PostaChips - options.IngressoChips};
    else if (esito == EsitoBriscola::Sconfitta)
        due = {-options.IngressoGemme, -options.PostaChips - options.IngressoChips};
    if (Amounts{server.Gemme - before.Gemme, server.Chips - before.Chips} != due)
        game.violations.append(QString("seat %1: the server moved other amounts than are due").arg(seat));
    if (counters != server)
        game.violations.append(QString("seat %1: the counters differ from the server's balances").arg(seat));

    return {{"role", "None"},
            {"points", end ? end->Risultato().Hero.Punti.Totali.value_or(0) : 0},
            {"gems", counters.Gemme - before.Gemme},
            {"chips", counters.Chips - before.Chips},
            {"serverGems", server.Gemme - before.Gemme},
            {"serverChips", server.Chips - before.Chips}};
}

bool SimulatedDuel::PlayMatch(SittingReport& report)
{
    SimulatedGame& game = report.games.emplace_back();
    const std::array before{world_.ServerBalances(*players_[0]), world_.ServerBalances(*players_[1])};
    if (!world_.RunUntil([this] { return HasEnded(*players_[0]) && HasEnded(*players_[1]); }, 3600)) {
        game.violations.append("the match did not end on both clients");
        return false;
    }
    world_.Run(4);
    report.virtualSeconds = ToSeconds(world_.clock.Now());

    const bool veloce = table_.Impostazioni.Veloce;
    const auto* end = players_[0]->Popup<EndMatchBriscola>();
    const json::array seats{Account(0, before[0], game), Account(1, before[1], game)};
    const qint64 points = seats[0].at("points").as_int64() + seats[1].at("points").as_int64();
    if (points != (end ? PuntiTotali * (veloce ? 1 : 2) : 0))
        game.violations.append(QString("the piles hold %1 points").arg(points));
    const bool forfeit = end && end->Risultato().Rinuncia;
    if (events_[0] != events_[1])
        game.violations.append("the clients applied other events");
    const auto* other = players_[1]->Popup<EndMatchBriscola>();
    if (bool(end) != bool(other) || (end && end->Risultato().Hero.Punti != other->Risultato().Avversario.Punti))
        game.violations.append("the clients ended the match differently");

    game.trace = {{"variant", "Briscola"},
                  {"mode", WriteJson(zarn::NameOf(table_.Modalita))},
                  {"ending", end ? "result" : "refund"},
                  {"options", WriteJson(table_.Impostazioni)},
                  {"events", std::exchange(events_, {})[0]},
                  {"seats", seats}};
    ++report.tally[veloce ? "Briscola, single deal" : "Briscola, two legs"];
    ++report.tally[end ? "ending: result" : "ending: refund"];
    report.tally["open hands"] += table_.Impostazioni.IsScoperta;
    report.tally["forfeit"] += forfeit;
    report.tally["draw"] += end && end->Risultato().Esito == EsitoBriscola::Pareggio;
    if (!end || !game.violations.isEmpty())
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
