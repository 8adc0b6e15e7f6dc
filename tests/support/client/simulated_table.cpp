#include "support/client/simulated_table.h"

#include "core/dialogs/dialog_screens.h"
#include "core/records/tournament_rules.h"
#include "rules/match/gioco.h"
#include "rules/stakes.h"
#include "server/backend/game_book.h"
#include "support/client/hostile.h"
#include "support/client/tournaments.h"

namespace zarn::test {
namespace {

using Ending = MatchManager::Ending;

constexpr Amounts Fortune{1'000'000, 500'000'000};
constexpr double LongestGameSeconds = 3600;
/// Enough for the replies and the running counters, and too little for the next entry.
constexpr double SettlingSeconds = 2.5;

Amounts operator-(const Amounts& after, const Amounts& before)
{
    return {after.Gemme - before.Gemme, after.Chips - before.Chips, after.Gettoni - before.Gettoni};
}

void Confirm(const Client& client)
{
    if (auto* question = client.Popup<YesNoManager>())
        question->OnClickConferma();
}

/// Who takes a trick, judged afresh: the strongest trump, or else the strongest card of the suit led, the ace first
/// and the two last.
Seat TakerOf(const Partita& partita, const Mano& mano)
{
    const auto strength = [&](const Giocata& giocata) {
        const Carta carta = partita[giocata.slot];
        const Carta led = partita[mano.giocate.front().slot];
        const int suit = carta.GetSeme() == partita.Briscola() ? 2 : carta.GetSeme() == led.GetSeme() ? 1 : 0;
        return suit * 100 - int(carta.Rank());
    };
    return std::ranges::max(mano.giocate, {}, strength).seat;
}

} // namespace

SimulatedTable::SimulatedTable(const Setup& setup)
    : world(setup.seed, setup.dataFolder), players(AddPlayers(world, SeatCount)),
      settings(TableOf(*players[0], setup.variante, setup.startAsta, setup.mani, setup.modalita)), seeds_(setup.seed)
{
    settings.Impostazioni.GiocaChiamante = setup.giocaChiamante;
    for (std::size_t seat = 0; seat < SeatCount; ++seat) {
        Client& client = *players[seat];
        world.server.SetBalance(client.Id(), GemmeCode, Fortune.Gemme);
        world.server.SetBalance(client.Id(), ChipsCode, Fortune.Chips);
        client->currencies.Inizializza(Fortune.Gemme, Fortune.Chips, Fortune.Gettoni);
        balances_[seat] = Balances(seat);
        recorder_.Listen(client->navigator, &Navigator::opened, [this, seat](Screen* screen) {
            if (auto* table = qobject_cast<MatchManager*>(screen))
                Record(seat, *table);
        });
    }
    if (setup.prepare)
        setup.prepare(*this);
    if (setup.modalita != ModalitaGioco::Torneo && setup.modalita != ModalitaGioco::TorneoTeam) {
        SeatAt(world, players, settings);
        return;
    }
    if (setup.modalita == ModalitaGioco::TorneoTeam) {
        FoundTeam(world, players, "Leoni", "Sempre in cinque");
        OpenTeamTables(world, players, setup.variante);
        for (std::size_t seat = 0; seat < SeatCount; ++seat)
            balances_[seat] = Balances(seat);
    }
    EnterTournamentGame(world, players, setup.variante, setup.modalita);
    settings = SettingsOf(players[0]->Rooms().CurrentRoom().properties);
}

void SimulatedTable::Script(const Habits& habits, int first)
{
    for (std::size_t seat = first; seat < SeatCount; ++seat)
        scripted_.emplace_back(*players[seat], seeds_.Next(), habits);
}

GameReport SimulatedTable::PlayGame(const std::function<bool()>& brokenUp)
{
    GameReport report;
    const auto hasEnded = [](const std::deque<SeenGame>& games) { return !games.empty() && games.front().ending; };
    const auto settled = [&](const std::deque<SeenGame>& games) { return games.empty() || hasEnded(games); };
    const bool ended = world.RunUntil(
        [&] {
            return std::ranges::all_of(games_, hasEnded) ||
                   (brokenUp && std::ranges::all_of(games_, settled) && brokenUp());
        },
        LongestGameSeconds);
    if (!ended || !std::ranges::all_of(games_, hasEnded)) {
        for (std::size_t seat = 0; seat < SeatCount; ++seat) {
            if (hasEnded(games_[seat]) || (ended && games_[seat].empty()))
                continue;
            if (!games_[seat].empty())
                report.seen = games_[seat].front();
            report.violations.append(QString("seat %1: the game did not end, in the scene %2 after %3 events")
                                         .arg(seat)
                                         .arg(players[seat]->SceneName())
                                         .arg(games_[seat].empty() ? 0 : report.seen.events.size()));
        }
        ForgetFailedCalls();
        leftByChoice.reset();
        return report;
    }
    // A leaver's client hears what his leave cost at its next question to the server.
    const bool anyLeft = std::ranges::any_of(
        games_, [](const std::deque<SeenGame>& games) { return games.front().ending == Ending::Left; });
    world.Run(SettlingSeconds + (anyLeft ? CloudManager::LeaveAskSeconds + 1 : 0));

    std::vector<SeenGame> seen;
    for (std::size_t seat = 0; seat < SeatCount; ++seat) {
        seen.push_back(std::move(games_[seat].front()));
        games_[seat].pop_front();
        ++reported_[seat];
        const GameReport::Movement before = std::exchange(balances_[seat], Balances(seat));
        report.movements[seat] = {balances_[seat].counters - before.counters, balances_[seat].server - before.server};
        if (seen.back().ending != Ending::Left && (hostile != int(seat) || !report.seen.ending))
            report.seen = seen.back();
    }
    Check(report, seen);
    ForgetFailedCalls();
    leftByChoice.reset();
    return report;
}

void SimulatedTable::ForgetFailedCalls()
{
    // A client that is unsure of its counters reads the server's balances once a table's settlement leaves no entry
    // on them alone, or at the next menu, which may well be after the next game has begun: until then its counters
    // can move otherwise than the server's balances.
    for (std::size_t seat = 0; seat < SeatCount; ++seat) {
        const GameReport::Movement now = Balances(seat);
        failedCalls[seat] =
            failedCalls[seat] && (now.counters.Gemme != now.server.Gemme || now.counters.Chips != now.server.Chips);
    }
}

void SimulatedTable::Abandon(int seat)
{
    if (MatchManager* table = At(seat)) {
        table->Back();
        Confirm(*players[seat]);
    }
}

void SimulatedTable::AskLifebuoy(int seat)
{
    if (MatchManager* table = At(seat)) {
        table->Salvagente()->OnCLickSalvagente();
        Confirm(*players[seat]);
    }
}

int SimulatedTable::Naps() const
{
    int naps = 0;
    for (const ScriptedPlayer& player : scripted_)
        naps += player.Naps();
    return naps;
}

void SimulatedTable::Record(std::size_t seat, MatchManager& table)
{
    std::deque<SeenGame>& games = games_[seat];
    games.emplace_back().table = players[seat]->Rooms().CurrentRoom().name;
    ZarnTavolo& tavolo = table.Tavolo();
    QObject::connect(&tavolo.stream, &EventStream::applied, &recorder_, [&games, &tavolo](const RoomEvent& event) {
        json::object payload = event.payload;
        payload.erase(EventCountKey);
        games.back().events.push_back({event.code, int(*tavolo.SeatOf(event.sender)), std::move(payload)});
    });
    // A table that gives way before the deal has had no game: somebody left before it opened, or a late copy of the
    // room showed the master back in the waiting room. The client may then sit down at the same table again.
    const int number = reported_[seat] + int(games.size()) - 1;
    const auto forget = [this, seat, number, &games, &table, &tavolo] {
        const bool last = !games.empty() && number == reported_[seat] + int(games.size()) - 1;
        if (!last || !games.back().events.empty())
            return false;
        QObject::disconnect(&table, nullptr, &recorder_, nullptr);
        QObject::disconnect(&tavolo.stream, nullptr, &recorder_, nullptr);
        games.pop_back();
        return true;
    };
    QObject::connect(&table, &MatchManager::ended, &recorder_, [&games, &tavolo, forget](Ending ending) {
        if (ending == Ending::Suspended && forget())
            return;
        games.back().ending = ending;
        games.back().partita = tavolo.partita;
    });
    QObject::connect(&table, &Screen::closing, &recorder_, [&games, forget] {
        if (!games.empty() && !games.back().ending)
            forget();
    });
}

GameReport::Movement SimulatedTable::Balances(std::size_t seat)
{
    return {World::Counters(*players[seat]), world.ServerBalances(*players[seat])};
}

void SimulatedTable::Check(GameReport& report, const std::vector<SeenGame>& seen)
{
    const auto require = [&](bool holds, const QString& violation) {
        if (!holds)
            report.violations.append(violation);
    };
    const SeenGame& agreed = report.seen;
    int points = 0;
    qint64 stakes = 0;
    bool allStayed = true;
    for (std::size_t seat = 0; seat < SeatCount; ++seat) {
        const QString who = QString("seat %1: ").arg(seat);
        const GameReport::Movement& moved = report.movements[seat];
        const bool left = seen[seat].ending == Ending::Left;
        for (const SeenGame::Event& event : seen[seat].events) {
            // Anybody may say at any time that he himself is ready, and vote once to silence the chat.
            const bool ownReadiness = event.code == int(MatchEvent::EndDividiCarte) ||
                                      event.code == int(MatchEvent::GiocatorePronto) ||
                                      event.code == int(MatchEvent::IncNoChat);
            require(ownReadiness || !IsHostile(event.payload),
                    who + QString("applied an event that its sender had no right to: %1")
                              .arg(QString::fromUtf8(SerializeJson(event.payload)))
                              .prepend(QString("code %1 from seat %2, ").arg(event.code).arg(event.seat)));
        }
        if (!left && hostile != int(seat)) {
            require(seen[seat].ending == agreed.ending, who + QString("another ending, %1 and not %2")
                                                                  .arg(int(seen[seat].ending.value_or(Ending::Left)))
                                                                  .arg(int(agreed.ending.value_or(Ending::Left))));
            require(seen[seat].events == agreed.events,
                    who +
                        QString("other events, %1 and not %2").arg(seen[seat].events.size()).arg(agreed.events.size()));
            require(seen[seat].partita == static_cast<const StatoPartita&>(agreed.partita), who + "another table");
        }
        // A hostile client may be taken for a leaver by the others and not know it. A leaver, charged or not, ends
        // with the server's balances.
        const bool sure = !failedCalls[seat] && hostile != int(seat);
        if (sure)
            require(moved.counters == moved.server,
                    who + QString("the counters moved %1 gems and %2 chips, the server's balances %3 and %4")
                              .arg(moved.counters.Gemme)
                              .arg(moved.counters.Chips)
                              .arg(moved.server.Gemme)
                              .arg(moved.server.Chips));
        // A tournament's entry is paid to the server at once, and whoever gives up his seat after paying it loses it,
        // also when the others then call the game off.
        const bool entryForfeited = left && leftByChoice[seat] && settings.Modalita == ModalitaGioco::Torneo &&
                                    moved.server == Amounts{0, -EntryChips(), 0};
        if (sure && (agreed.ending == Ending::Refund || agreed.ending == Ending::Suspended))
            require(moved.server == Amounts{} || entryForfeited, who + "money moved in a game that was called off");
        // A leaver forfeits his deposit and his entry, once. A hostile client can settle a game that the others go on
        // with, and then be charged for leaving it too.
        const int deposit = settings.Impostazioni.CauzioneGemme + settings.Impostazioni.IngressoGemme;
        require(hostile == int(seat) || moved.server.Gemme >= -deposit,
                who + QString("lost %1 gems").arg(-moved.server.Gemme));
        allStayed = allStayed && !left && sure;
        points += agreed.partita.giocatori[seat].punti;
        stakes += moved.server.Chips + EntryChips();
    }
    // In Giro Morto the first trick is played before there is a trump.
    const auto& mani = agreed.partita.mani;
    for (std::size_t mano = IsGiroMorto(agreed.partita) ? 1 : 0; mano < mani.size(); ++mano) {
        if (const std::optional<Seat> presaDa = mani[mano].presaDa) {
            const Seat taker = TakerOf(agreed.partita, mani[mano]);
            require(*presaDa == taker, QString("trick %1 was taken by seat %2, and is seat %3's")
                                           .arg(mano)
                                           .arg(int(*presaDa))
                                           .arg(int(taker)));
        }
    }
    if (agreed.ending == Ending::Result) {
        require(points == PuntiTotali, QString("the piles hold %1 points").arg(points));
        require(stakes == 0 || !allStayed, QString("the stakes add up to %1").arg(stakes));
    }
    CheckRecord(report);
}

void SimulatedTable::CheckRecord(GameReport& report)
{
    const SeenGame& agreed = report.seen;
    // A table that breaks up before its deal has had no game.
    if (!agreed.ending || agreed.Count(MatchEvent::NuovaPartita) == 0)
        return;
    const server::GameBook& book = world.server.Get().games;
    std::optional<server::GameRecord> record;
    for (const server::GameRecord& game : book.GamesOf(players[0]->Id(), agreed.table)) {
        std::vector<SeenGame::Event> events;
        for (const auto& [seat, code, payload] : book.EventsOf(game.table, game.game))
            events.push_back({code, seat, ParseJson(payload.toUtf8()).value_or(json::object()).as_object()});
        if (events == agreed.events)
            record = game;
    }
    if (!record) {
        report.violations.append("the server has no record of the game as the players saw it");
        return;
    }
    constexpr std::array endings{server::GameEnding::Result, server::GameEnding::Refund,
                                 server::GameEnding::Abandonment, server::GameEnding::Suspended};
    if (record->ending != endings.at(std::size_t(*agreed.ending)))
        report.violations.append(QString("the server's record ended as %1").arg(NameOf(record->ending)));
    for (const Seat seat : AllSeats) {
        const server::GameSeat& recorded = record->seats.at(std::size_t(seat));
        const Giocatore& giocatore = agreed.partita[seat];
        if (recorded.player != players[std::size_t(seat)]->Id() || recorded.role != giocatore.ruolo ||
            recorded.points != giocatore.punti)
            report.violations.append(
                QString("seat %1: the server's record has another player, role or pile").arg(int(seat)));
    }
}

int SimulatedTable::EntryChips() const
{
    return settings.Modalita == ModalitaGioco::Torneo ? GetDirittoTorneo((*players[0])->title.Torneo, settings.Variante)
                                                      : settings.Impostazioni.IngressoChips;
}

} // namespace zarn::test
