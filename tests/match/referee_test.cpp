// False claims about the money of a five-player game, made by players who hold a real ticket, against the real server.

#include "core/records/boards.h"
#include "core/records/tournament_rules.h"
#include "rules/match/risultato.h"
#include "support/client/simulated_table.h"
#include "support/expected_warning.h"

namespace zarn::test {
namespace {

using Ending = MatchManager::Ending;
using testing::IsEmpty;

constexpr Habits Awake{.naps = 0, .playsOn = false};

struct Forgery {
    const char* what;
    const Client* caller;
    QString function;
    json::object argument;
    TableContext table;
};

struct Referee : testing::Test {
    void Open(const SimulatedTable::Setup& setup = {})
    {
        table.emplace(setup);
        options = table->settings.Impostazioni;
        ASSERT_TRUE(World().RunUntilScene(Player(0), "Game"));
    }

    HttpResponse CallAs(const Client& caller, const QString& function, json::object argument, TableContext context)
    {
        return World().CallAs(caller, function, std::move(argument), std::move(context));
    }

    /// Opens a table and lets a seat that is not the master stop sending anything once its first bid is due; gives that
    /// seat, or -1 if its turn never came, and the balances before the entries were taken.
    int StallAtFirstBid(std::vector<Amounts>& before)
    {
        Open();
        const int staller = Player(1).Rooms().IsMasterClient() ? 2 : 1;
        before = Balances();
        table->Script(Awake);
        if (!World().RunUntil([&] {
                MatchManager* seat = table->At(staller);
                return seat && seat->Tavolo().partita.IsTurnOf(Seat(staller), Fase::Asta);
            }))
            return -1;
        World::RoomLink(Player(staller)).DropFromDevice([](const QByteArray& message) {
            return message.startsWith(QByteArray("[\"Raise\""));
        });
        return staller;
    }

    /// As another seat of the table that is neither he nor the master sees it.
    bool GoneFromTheTable(int staller)
    {
        const int other = staller == 1 ? 2 : 1;
        return Player(other).Rooms().CurrentRoom().PlayerWithId(Player(staller).Id()) == nullptr;
    }

    /// The leaver paid his deposit and entry once, and nobody else's gems moved.
    void ExpectOnlyTheLeaverPaid(int leaver, const std::vector<Amounts>& before)
    {
        const int deposit = options.CauzioneGemme + options.IngressoGemme;
        EXPECT_EQ(World().ServerBalances(Player(leaver)).Gemme - before[std::size_t(leaver)].Gemme, -deposit) << "once";
        for (const int seat : {0, 1, 2, 3, 4}) {
            if (seat != leaver) {
                EXPECT_EQ(World().ServerBalances(Player(seat)).Gemme, before[std::size_t(seat)].Gemme) << seat;
            }
        }
    }

    std::vector<Amounts> Balances() { return World().EveryServerBalance(); }

    /// Each is refused with a 4xx, moves nobody's balance, and leaves one line in the log that names the caller and
    /// the table.
    void ExpectRefused(const std::vector<Forgery>& forgeries)
    {
        for (const Forgery& forgery : forgeries) {
            SCOPED_TRACE(forgery.what);
            const std::vector<Amounts> before = Balances();
            LoggedLines log;
            const HttpResponse response = CallAs(*forgery.caller, forgery.function, forgery.argument, forgery.table);
            EXPECT_GE(response.status, 400);
            EXPECT_LT(response.status, 500);
            EXPECT_EQ(Balances(), before);
            const QStringList refusals = log.Take().filter("Refused ");
            EXPECT_EQ(refusals.size(), 1) << refusals.join('\n').toStdString();
            for (const QString& refusal : refusals) {
                EXPECT_THAT(refusal.toStdString(), testing::HasSubstr(forgery.caller->Id().toStdString()));
                EXPECT_THAT(refusal.toStdString(), testing::HasSubstr(forgery.table.IdTavolo.toStdString()));
            }
        }
    }

    TableContext Context(const SeenGame& game, int idMatch) const
    {
        return {NameOf(table->settings.Variante), NameOf(table->settings.Modalita), game.table, idMatch};
    }

    const ImpostazioniPosta& StakesOfMode()
    {
        return Player(0)->title.FindMode(table->settings.Variante, table->settings.Modalita)->Posta;
    }

    test::World& World() { return table->world; }
    Client& Player(int seat) { return *table->players[seat]; }

    std::optional<SimulatedTable> table;
    OpzioniTavoloModel options;
};

TEST_F(Referee, AResultIsPaidOnceAsTheServerFoundItAndToNobodyElse)
{
    Open();
    // Seat 0's settlement does not get through, so that it is still owed after the game.
    Player(0).http.Fail("/");
    table->failedCalls.set(0);
    const Amounts start = World().ServerBalances(Player(0));
    table->Script(Awake);
    const GameReport report = table->PlayGame();
    ASSERT_THAT(report.violations, IsEmpty());
    ASSERT_EQ(report.seen.ending, Ending::Result);
    Player(0).http.Heal();

    const Partita& partita = report.seen.partita;
    const int idMatch = Player(1).GetApp().match.IdMatch;
    const TableContext context = Context(report.seen, idMatch);
    const bool won = HoVinto(partita, Seat(0));
    const int chips = Saturated(qint64(options.PostaChips) * Poste(partita, Seat(0)));
    const int cashBack = options.CashBackGemme * (partita.chiamante == Seat(0) ? 2 : 1);
    const QString owed = won ? "VITTORIA_4104" : "SCONFITTA_4302";
    const json::object honest =
        won ? json::object{{"Gemme", cashBack}, {"Chips", chips - options.IngressoChips}}
            : json::object{{"Gemme", options.IngressoGemme}, {"Chips", options.IngressoChips - chips}};
    json::object less = honest;
    less["Chips"] = honest.at("Chips").as_int64() - 1;
    const auto seatThat = [&](auto holds) { return int(*std::ranges::find_if(AllSeats, holds)); };
    const int master = seatThat([&](Seat seat) { return Player(int(seat)).Rooms().IsMasterClient(); });
    const int winner = seatThat([&](Seat seat) { return seat != Seat(0) && HoVinto(partita, seat); });
    const int loser =
        seatThat([&](Seat seat) { return seat != Seat(0) && int(seat) != master && !HoVinto(partita, seat); });
    const json::object winnings{{"Gemme", options.CashBackGemme},
                                {"Chips", options.PostaChips - options.IngressoChips}};
    const Client& visitor = World().AddPlayer("Curioso");
    TableContext elsewhere = context;
    elsewhere.IdTavolo = "0123456789abcdef";
    TableContext twoPlayer = context;
    twoPlayer.Variante = NameOf(VarianteGioco::Briscola);
    TableContext twoPlayerElsewhere = elsewhere;
    twoPlayerElsewhere.Variante = twoPlayer.Variante;
    TableContext otherMatch = context;
    otherMatch.IdMatch = idMatch + 1;
    const int fee = Player(0)->title.Torneo.Find(table->settings.Variante)->MoltiplicatoreDirittoChips;

    // He leaves after the result: a departure, but no abandonment.
    Player(loser).Rooms().LeaveRoom();
    World().Run(1);

    ExpectRefused({
        {"another amount than the game's", &Player(0), owed, less, context},
        {"a win claimed by a loser", &Player(loser), "VITTORIA_4104", winnings, context},
        {"a table never sat at", &Player(winner), "VITTORIA_4104", winnings, elsewhere},
        {"a game that was never dealt", &Player(0), owed, honest, otherMatch},
        {"a visitor", &visitor, "VITTORIA_4104", winnings, context},
        {"a two-player settlement of a five-player table", &Player(loser), "VITTORIA_4104", winnings, twoPlayer},
        {"a two-player settlement of a table never sat at", &Player(loser), "VITTORIA_4104", winnings,
         twoPlayerElsewhere},
        {"a charge of one who left after the result",
         &Player(master),
         "CAUZIONE_ABBANDONO",
         {{"Player_PlayFabId", WriteJson(Player(loser).Id())},
          {"Gemme", options.CauzioneGemme + options.IngressoGemme}},
         context},
        {"a charge of one who never sat there",
         &Player(master),
         "CAUZIONE_ABBANDONO",
         {{"Player_PlayFabId", WriteJson(visitor.Id())}, {"Gemme", options.CauzioneGemme + options.IngressoGemme}},
         context},
        {"more than any game pays", &Player(winner), "VITTORIA_4104", {{"Gemme", 0}, {"Chips", 100000000}}, context},
        {"a tournament fee of a game of another mode",
         &Player(winner),
         "VERSA_DIRITTO_TORNEO_4104",
         {{"Chips", fee}},
         context},
        {"a tournament refund of a game of another mode",
         &Player(winner),
         "SALVAGENTE_TORNEO_4104",
         {{"Chips", fee}},
         context},
    });

    // A loss is taken when the game ends, a win when it is claimed: either way once.
    ASSERT_TRUE(CallAs(Player(0), owed, honest, context).Ok());
    const Amounts after = World().ServerBalances(Player(0));
    EXPECT_EQ(after.Chips - start.Chips, chips - options.IngressoChips);
    EXPECT_TRUE(CallAs(Player(0), owed, honest, context).Ok()) << "a repeat answers as the first call did";
    EXPECT_EQ(World().ServerBalances(Player(0)), after) << "and moves nothing";
    // He leaves after the result: a departure, but no abandonment.
    Player(loser).Rooms().LeaveRoom();
    World().Run(1);

    ExpectRefused({{"a second settlement with other amounts", &Player(0), owed, less, context}});
}

TEST_F(Referee, TheFirstLeaverOfAPaidGameIsChargedOnceAndClaimsNothing)
{
    Open();
    ASSERT_TRUE(World().RunUntil([&] { return table->At(0) && table->At(0)->Tavolo().partita.fase == Fase::Asta; }));
    World().Run(0.05);
    const auto notMaster = [&](int seat) { return !Player(seat).Rooms().IsMasterClient(); };
    const int leaver = notMaster(1) ? 1 : 2;
    const int master = int(*std::ranges::find_if(AllSeats, [&](Seat seat) { return !notMaster(int(seat)); }));
    const int idMatch = Player(master).GetApp().match.IdMatch;
    // The server charges the leaver when its room records him gone, whether or not the master asks.
    Player(master).http.Fail("CAUZIONE_ABBANDONO");
    table->failedCalls.set(std::size_t(master));
    table->Abandon(leaver);
    const GameReport report = table->PlayGame();
    ASSERT_THAT(report.violations, IsEmpty());
    ASSERT_EQ(report.seen.ending, Ending::Abandonment);
    EXPECT_EQ(report.movements[leaver].server.Gemme, -options.CauzioneGemme - options.IngressoGemme);

    const TableContext context = Context(report.seen, idMatch);
    const int deposit = options.CauzioneGemme + options.IngressoGemme;
    // What the server tells of the game to one who left it, or to anybody else who asks.
    for (const auto& [seat, gems] : {std::pair{leaver, -deposit}, std::pair{master, 0}}) {
        const auto reply = FromJson<FunctionReply>(CallAs(Player(seat), "USCITA_TAVOLO", {}, context).body);
        ASSERT_TRUE(reply);
        const auto uscita = Decode<Uscita>(reply->Result);
        ASSERT_TRUE(uscita);
        EXPECT_EQ(uscita->Esito, "Abandonment");
        EXPECT_EQ(uscita->Gemme, gems) << seat;
    }
    const json::object charge{{"Player_PlayFabId", WriteJson(Player(leaver).Id())}, {"Gemme", deposit}};
    const std::vector<Amounts> before = Balances();
    EXPECT_TRUE(CallAs(Player(master), "CAUZIONE_ABBANDONO", charge, context).Ok()) << "a late call is answered";
    EXPECT_EQ(Balances(), before) << "and moves nothing";

    json::object less = charge;
    less["Gemme"] = deposit - 1;
    const int chips = options.PostaChips - options.IngressoChips;
    ExpectRefused({
        {"a charge of another amount", &Player(master), "CAUZIONE_ABBANDONO", less, context},
        {"a win claimed by the leaver", &Player(leaver), "ABBANDONO_4104", {{"Gemme", 0}, {"Chips", chips}}, context},
        {"a charge of the master by himself",
         &Player(master),
         "CAUZIONE_ABBANDONO",
         {{"Player_PlayFabId", WriteJson(Player(master).Id())}, {"Gemme", deposit}},
         context},
    });
}

TEST_F(Referee, ALoserWhoNeverSettlesPaysWhatTheServerFound)
{
    Open();
    // None of the five clients reaches the backend after the deal: a changed client that keeps quiet about a loss.
    for (int seat = 0; seat < SeatCount; ++seat) {
        Player(seat).http.Fail("/");
        table->failedCalls.set(std::size_t(seat));
    }
    const std::vector<Amounts> before = Balances();
    table->Script(Awake);
    const GameReport report = table->PlayGame();
    ASSERT_EQ(report.seen.ending, Ending::Result);

    const Partita& partita = report.seen.partita;
    for (const Seat seat : AllSeats) {
        SCOPED_TRACE(int(seat));
        const Amounts now = World().ServerBalances(Player(int(seat)));
        if (HoVinto(partita, seat)) {
            EXPECT_EQ(now, before[std::size_t(seat)]) << "a win is paid only when it is claimed";
            continue;
        }
        const qint64 lost = qint64(options.IngressoChips) + qint64(options.PostaChips) * -Poste(partita, seat);
        EXPECT_EQ(now.Chips, before[std::size_t(seat)].Chips - lost);
        EXPECT_EQ(now.Gemme, before[std::size_t(seat)].Gemme - options.IngressoGemme);
    }

    // The loser's own settlement, when it comes, answers as a repeat and moves nothing.
    const Seat loser = *std::ranges::find_if(AllSeats, [&](Seat seat) { return !HoVinto(partita, seat); });
    Player(int(loser)).http.Heal();
    const std::vector<Amounts> settled = Balances();
    const json::object honest{{"Gemme", options.IngressoGemme},
                              {"Chips", options.IngressoChips - options.PostaChips * Poste(partita, loser)}};
    EXPECT_TRUE(CallAs(Player(int(loser)), "SCONFITTA_4302", honest,
                       Context(report.seen, Player(int(loser)).GetApp().match.IdMatch))
                    .Ok());
    EXPECT_EQ(Balances(), settled);
}

TEST_F(Referee, ALeaverCannotTakeBackTheMarkOfHisDeposit)
{
    Open();
    ASSERT_TRUE(World().RunUntil([&] { return table->At(0) && table->At(0)->Tavolo().partita.fase == Fase::Asta; }));
    World().Run(0.05);
    const int leaver = Player(1).Rooms().IsMasterClient() ? 2 : 1;
    const Amounts before = World().ServerBalances(Player(leaver));
    // A changed client clears its mark of a paid deposit before it goes, so that its departure would look like one
    // before the entries.
    Player(leaver).Rooms().SetPlayerProperties({{PlayerKey::Cauzione, false}});
    World().Run(0.05);
    table->Abandon(leaver);
    const GameReport report = table->PlayGame();
    EXPECT_EQ(report.seen.ending, Ending::Abandonment);
    EXPECT_EQ(World().ServerBalances(Player(leaver)).Gemme - before.Gemme,
              -options.CauzioneGemme - options.IngressoGemme);
}

TEST_F(Referee, ATableWhoseMoneyIsNotItsModesMovesNoMoney)
{
    // A changed client made the table, and honest clients play there by its terms.
    const struct {
        const char* what;
        SimulatedTable::Setup setup;
    } tables[]{
        {"twice the mode's stakes and no entry",
         {.prepare =
              [](SimulatedTable& made) {
                  made.settings.Impostazioni.PostaChips *= 2;
                  made.settings.Impostazioni.IngressoChips = 0;
              }}},
        // Giro Morto offers 71, 81 and 91: from 61 a game reaches twice and three times the stakes ten and twenty
        // points sooner.
        {"Giro Morto opening at 61", {.variante = VarianteGioco::GiroMorto, .startAsta = 61}},
    };
    for (const auto& [what, setup] : tables) {
        SCOPED_TRACE(what);
        Open(setup);
        ASSERT_TRUE(options.PostaChips != StakesOfMode().PostaChips || options.StartAsta == 61);
        const std::vector<Amounts> before = Balances();
        table->Script(Awake);
        const GameReport report = table->PlayGame();
        ASSERT_EQ(report.seen.ending, Ending::Result);
        EXPECT_EQ(Balances(), before) << "neither the winners' claims nor the losses";
    }
}

TEST_F(Referee, ATeamGameAtATableWithMadeUpStakesAddsNothingToTheManche)
{
    // Every client goes by twice the configured stakes, as a changed one that made the table would.
    const auto setStakes = [](auto& server, int chips) {
        server.EditTitleData("04302_IMPOSTAZIONI_MODALITA_CLASSICA", [chips](json::value& modes) {
            for (json::value& mode : modes.at("Lista").as_array()) {
                if (mode.at("Modalita") == "TorneoTeam")
                    mode.at("Posta").at("PostaChips") = chips;
            }
        });
    };
    int configured = 0;
    Open({.modalita = ModalitaGioco::TorneoTeam, .prepare = [&](SimulatedTable& made) {
              for (Client* player : made.players) {
                  for (ModalitaModel& mode : (*player)->title.ListaVarianti[VarianteGioco::Classica].Modalita) {
                      if (mode.Mode() == ModalitaGioco::TorneoTeam)
                          mode.Posta.PostaChips *= 2;
                  }
              }
              // No random join picks a table whose stakes are not its mode's: the five find one another only while
              // the server's configuration says the same, and it is set back before the deal.
              configured = made.world.server.Get()
                               .config.Title()
                               .FindMode(VarianteGioco::Classica, ModalitaGioco::TorneoTeam)
                               ->Posta.PostaChips;
              setStakes(made.world.server, 2 * configured);
          }});
    setStakes(World().server, configured);
    ASSERT_EQ(options.PostaChips, 2 * World()
                                          .server.Get()
                                          .config.Title()
                                          .FindMode(VarianteGioco::Classica, ModalitaGioco::TorneoTeam)
                                          ->Posta.PostaChips);
    const int played = Player(1)->title.TorneoTeam.Find(VarianteGioco::Classica)->MaxPartite - 1;
    Player(1)->player.StatisticaTeam[VarianteGioco::Classica] = {.Iniziate = played, .Completate = played};
    table->Script(Awake);
    ASSERT_EQ(table->PlayGame().seen.ending, Ending::Result);
    ASSERT_FALSE(Player(1).http.Sent("PUBBLICA_PUNTI_TORNEO_4302").empty());

    const auto score = World().server.Get().db.One<int>(
        "SELECT value FROM scores JOIN boards ON boards.id = scores.board WHERE boards.name = ? AND player = ?",
        BoardName::DailyManche(VarianteGioco::Classica), Player(1).Id());
    EXPECT_FALSE(score.has_value()) << *score;
}

TEST_F(Referee, ATournamentFeeIsTakenFromEverySeatThoughOneClientNeverPaysIt)
{
    Open({.modalita = ModalitaGioco::Torneo});
    // A changed client pays no fee, so that a game that goes badly for him would count for nobody.
    Player(2).http.Fail("/");
    table->failedCalls.set(2);
    const int fee = GetDirittoTorneo(Player(0)->title.Torneo, table->settings.Variante);
    const std::vector<Amounts> before = Balances();
    table->Script(Awake);
    ASSERT_EQ(table->PlayGame().seen.ending, Ending::Result);

    EXPECT_EQ(World().ServerBalances(Player(2)).Chips, before[2].Chips - fee);
    for (const int seat : {0, 1, 3, 4}) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(World().ServerBalances(Player(seat)).Chips, before[std::size_t(seat)].Chips - fee) << "once";
        EXPECT_EQ(World().server.Get().db.One<int>("SELECT played FROM tournament_sessions WHERE player = ?",
                                                   Player(seat).Id()),
                  1)
            << "the game counts for the others";
    }
}

TEST_F(Referee, ALeaverWhoNeverMarkedHisDepositIsChargedOnceHeHasBid)
{
    Open();
    const int leaver = Player(1).Rooms().IsMasterClient() ? 2 : 1;
    // A changed client never tells the table that it paid, so that its departure would look like one before the
    // entries.
    World::RoomLink(Player(leaver)).DropFromDevice([](const QByteArray& message) {
        return message.contains(QByteArray("\"") + PlayerKey::Cauzione + "\":true");
    });
    const Amounts before = World().ServerBalances(Player(leaver));
    table->Script(Awake);
    // Once he has taken part in the auction, he goes.
    ASSERT_TRUE(World().RunUntil([&] {
        MatchManager* seat = table->At(leaver);
        if (!seat)
            return false;
        const Partita& partita = seat->Tavolo().partita;
        return partita.fase != Fase::Attesa && partita.fase != Fase::Distribuzione && partita.fase != Fase::Finita &&
               (partita[Seat(leaver)].passo || partita.chiamante == Seat(leaver));
    }));
    World().Run(0.05);
    table->Abandon(leaver);
    const GameReport report = table->PlayGame();
    EXPECT_EQ(report.seen.ending, Ending::Abandonment);
    EXPECT_EQ(World().ServerBalances(Player(leaver)).Gemme - before.Gemme,
              -options.CauzioneGemme - options.IngressoGemme);
}

TEST_F(Referee, ALeaverWhoNeverMarkedHisDepositIsChargedThoughHeGoesBeforeHisFirstBid)
{
    Open();
    const int leaver = Player(1).Rooms().IsMasterClient() ? 2 : 1;
    // A changed client never tells the table that it paid, and goes as soon as the auction opens, before it has done
    // anything that the room would mark it for.
    World::RoomLink(Player(leaver)).DropFromDevice([](const QByteArray& message) {
        return message.contains(QByteArray("\"") + PlayerKey::Cauzione + "\":true");
    });
    const std::vector<Amounts> before = Balances();
    table->Script(Awake);
    ASSERT_TRUE(World().RunUntil([&] {
        MatchManager* seat = table->At(leaver);
        if (!seat)
            return false;
        const Partita& partita = seat->Tavolo().partita;
        return partita.fase == Fase::Asta && !partita[Seat(leaver)].passo && partita.chiamante != Seat(leaver);
    }));
    table->Abandon(leaver);
    const GameReport report = table->PlayGame();
    EXPECT_EQ(report.seen.ending, Ending::Abandonment);
    ExpectOnlyTheLeaverPaid(leaver, before);
}

TEST_F(Referee, ASeatThatStallsTheGameAtItsTurnIsTheLeaverThoughItsLinkStaysUp)
{
    // A changed client that never moves at its turn, with its link up, holds the table until somebody gives up: the
    // first to leave would pay for it, and the staller win by abandonment.
    std::vector<Amounts> before;
    const int staller = StallAtFirstBid(before);
    ASSERT_GE(staller, 0);
    World().Run(95);
    EXPECT_TRUE(GoneFromTheTable(staller)) << "once the game has waited for it for a minute and a half";
    const GameReport report = table->PlayGame();
    EXPECT_EQ(report.seen.ending, Ending::Abandonment);
    ExpectOnlyTheLeaverPaid(staller, before);
}

TEST_F(Referee, AStallerWhoDropsHisLinkAndComesBackGainsNoTime)
{
    std::vector<Amounts> before;
    const int staller = StallAtFirstBid(before);
    ASSERT_GE(staller, 0);
    World().Run(80);
    // Just before his time is up his link goes down, and he takes his seat back at once.
    World::RoomLink(Player(staller)).Cut();
    World().Run(20);
    EXPECT_TRUE(GoneFromTheTable(staller));
    EXPECT_EQ(table->PlayGame().seen.ending, Ending::Abandonment);
}

TEST_F(Referee, ASeatThatNeverShowsItselfReadyAfterAThrowInIsTheLeaver)
{
    Open();
    const int staller = Player(1).Rooms().IsMasterClient() ? 2 : 1;
    // Everybody lets his time run out, so that the auction passes round and the deal is thrown in; the deal is then
    // repeated as the same game once every seat shows that it is ready, which a changed client never does.
    World::RoomLink(Player(staller)).DropFromDevice([](const QByteArray& message) {
        return message.startsWith(QByteArray("[\"Raise\"")) &&
               message.contains(QByteArray("\"code\":") + QByteArray::number(int(MatchEvent::GiocatorePronto)) + ",");
    });
    table->Script({.naps = 1, .playsOn = false});
    ASSERT_TRUE(World().RunUntil(
        [&] {
            MatchManager* seat = table->At(0);
            return seat && seat->Tavolo().partita.fase == Fase::Ridistribuzione;
        },
        600));
    World().Run(95);
    EXPECT_TRUE(GoneFromTheTable(staller));
    EXPECT_EQ(table->PlayGame().seen.ending, Ending::Abandonment);
}

TEST_F(Referee, AnHonestLeaverWhoseLeaveCrossesTheOpeningShowsWhatTheServerCharged)
{
    // A tournament's fee is taken by the server at the opening, which this leaver never heard of.
    for (const ModalitaGioco modalita : {ModalitaGioco::Starter, ModalitaGioco::Torneo}) {
        SCOPED_TRACE(NameOf(modalita).toStdString());
        Open({.modalita = modalita});
        const int leaver = Player(1).Rooms().IsMasterClient() ? 2 : 1;
        // On a slow link his leave, sent after he has shown the deal, reaches the room after the opening, which has
        // not reached him: the room has marked his seat paid, and his client never took the entry.
        bool dealShown = false;
        World::RoomLink(Player(leaver)).DropFromDevice([&dealShown](const QByteArray& message) {
            dealShown = dealShown || message.contains(QByteArray("\"code\":") +
                                                      QByteArray::number(int(MatchEvent::EndDividiCarte)) + ",");
            return false;
        });
        World::RoomLink(Player(leaver)).SetDelay(std::chrono::milliseconds(800));
        const Amounts shown = World::Counters(Player(leaver));
        const Amounts held = World().ServerBalances(Player(leaver));
        table->Script(Awake);
        ASSERT_TRUE(World().RunUntil([&] { return dealShown; }));
        World().Run(0.3);
        ASSERT_EQ(World::Counters(Player(leaver)), shown) << "his client has not yet heard of the opening";
        table->Abandon(leaver);
        const GameReport report = table->PlayGame();
        EXPECT_THAT(report.violations, IsEmpty());
        EXPECT_EQ(report.seen.ending, Ending::Abandonment);
        World().Run(2 * CloudManager::LeaveAskSeconds);
        const int deposit = options.CauzioneGemme + options.IngressoGemme;
        const int fee =
            modalita == ModalitaGioco::Torneo ? GetDirittoTorneo(Player(0)->title.Torneo, table->settings.Variante) : 0;
        ASSERT_GT(deposit + fee, 0);
        EXPECT_EQ(World().ServerBalances(Player(leaver)),
                  (Amounts{held.Gemme - deposit, held.Chips - fee, held.Gettoni}));
        EXPECT_EQ(World::Counters(Player(leaver)), (Amounts{shown.Gemme - deposit, shown.Chips - fee, shown.Gettoni}));
    }
}

TEST_F(Referee, ASeatWhoseLinkWentDownBeforeItHeardTheOpeningGoesAsADroppedSeat)
{
    Open();
    const int leaver = Player(1).Rooms().IsMasterClient() ? 2 : 1;
    const int other = leaver == 1 ? 2 : 1;
    World::RoomLink(Player(leaver)).SetDelay(std::chrono::milliseconds(800));
    const std::vector<Amounts> before = Balances();
    const Amounts shown = World::Counters(Player(leaver));
    table->Script(Awake);
    // The room marks his seat as it relays the opening; his link goes down before the opening reaches him, and stays
    // down until his seat has expired.
    const int actor = Player(leaver).Rooms().LocalActor();
    ASSERT_TRUE(World().RunUntil([&] {
        const RoomPlayer* seen = Player(other).Rooms().CurrentRoom().Player(actor);
        return seen && seen->Flag(PlayerKey::Cauzione);
    }));
    MemoryRoomConnector& link = World::RoomLink(Player(leaver));
    link.SetReachable(false);
    link.Cut();
    ASSERT_EQ(World::Counters(Player(leaver)), shown) << "his client never heard of the opening";
    World().Run(2 * Player(0)->title.DefaultServer.PlayerTTLGame / 1000.0);
    link.SetReachable(true);
    const GameReport report = table->PlayGame();
    EXPECT_THAT(report.violations, IsEmpty());
    EXPECT_EQ(report.seen.ending, Ending::Suspended);
    World().Run(2 * CloudManager::LeaveAskSeconds);
    EXPECT_EQ(Balances(), before) << "nobody paid anything";
    EXPECT_EQ(World::Counters(Player(leaver)), shown);
}

TEST_F(Referee, ALeaverWhoNeverMarkedHisDepositIsChargedThoughHeMissedTheOpeningAndCameBack)
{
    Open();
    const int leaver = Player(1).Rooms().IsMasterClient() ? 2 : 1;
    const int master =
        int(*std::ranges::find_if(AllSeats, [&](Seat seat) { return Player(int(seat)).Rooms().IsMasterClient(); }));
    // A changed client never tells the table that it paid. His link goes down once the master has his report of the
    // deal, before the opening, so that the room does not mark him then; he comes back, hears the opening from the
    // cache, and goes before his first bid.
    World::RoomLink(Player(leaver)).DropFromDevice([](const QByteArray& message) {
        return message.contains(QByteArray("\"") + PlayerKey::Cauzione + "\":true");
    });
    const Amounts before = World().ServerBalances(Player(leaver));
    table->Script(Awake);
    ASSERT_TRUE(World().RunUntil([&] {
        MatchManager* seat = table->At(master);
        return seat && seat->Tavolo().partita.fase == Fase::Distribuzione &&
               seat->Tavolo().partita[Seat(leaver)].pronto;
    }));
    MemoryRoomConnector& link = World::RoomLink(Player(leaver));
    link.SetReachable(false);
    link.Cut();
    ASSERT_TRUE(World().RunUntil([&] {
        MatchManager* seat = table->At(master);
        return seat && seat->Tavolo().partita.fase == Fase::Asta;
    }));
    const int actor = Player(leaver).Rooms().LocalActor();
    ASSERT_FALSE(Player(master).Rooms().CurrentRoom().Player(actor)->Flag(PlayerKey::Cauzione));
    link.SetReachable(true);
    ASSERT_TRUE(World().RunUntil([&] {
        MatchManager* seat = table->At(leaver);
        return seat && seat->Tavolo().partita.fase == Fase::Asta &&
               !Player(master).Rooms().CurrentRoom().Player(actor)->inactive;
    }));
    table->Abandon(leaver);
    const GameReport report = table->PlayGame();
    EXPECT_EQ(report.seen.ending, Ending::Abandonment);
    EXPECT_EQ(World().ServerBalances(Player(leaver)).Gemme - before.Gemme,
              -options.CauzioneGemme - options.IngressoGemme);
}

TEST_F(Referee, AMastersDealAfterHeShowedHimselfBackInTheWaitingRoomOpensNoGame)
{
    // The master holds back his deal, shows himself ready, which sends every client back to the waiting room, and
    // deals after all: the room must not follow a game that nobody plays, while the next one goes unrefereed.
    const auto holdDeals = [](const QByteArray& message) {
        return message.contains(QByteArray("\"code\":") + QByteArray::number(int(MatchEvent::NuovaPartita)) + ",");
    };
    Open({.prepare = [holdDeals](SimulatedTable& made) {
        for (Client* player : made.players)
            World::RoomLink(*player).DropFromDevice(holdDeals);
    }});
    const int master =
        int(*std::ranges::find_if(AllSeats, [&](Seat seat) { return Player(int(seat)).Rooms().IsMasterClient(); }));
    World().Run(1);
    Player(master).Rooms().SetPlayerProperties({{PlayerKey::Ready, true}});
    ASSERT_TRUE(World().RunUntil([&] {
        return std::ranges::all_of(table->players, [](Client* player) { return player->SceneName() == "Salotto"; });
    }));
    for (Client* player : table->players)
        World::RoomLink(*player).DropFromDevice([](const QByteArray&) { return false; });
    QString deck;
    for (int card = 1; card <= 40; ++card)
        deck += QString::number(card) + ";";
    Player(master).Rooms().RaiseEvent(MatchEvent::NuovaPartita,
                                      {{"DEALER", 0}, {"MAZZO", WriteJson(deck)}, {EventCountKey, 0}},
                                      Receivers::Others, Caching::AddToRoomCache);
    World().Run(1);
    EXPECT_EQ(World().server.Get().db.One<int>("SELECT count(*) FROM games WHERE ending = 'Running'"), 0);

    table->Script(Awake);
    const GameReport report = table->PlayGame();
    EXPECT_THAT(report.violations, IsEmpty());
    EXPECT_EQ(report.seen.ending, Ending::Result);
}

} // namespace
} // namespace zarn::test
