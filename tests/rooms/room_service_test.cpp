/*
 * Drives room clients against a room service and checks what each client was told, noted as short
 * strings such as "left bruno (inactive)", and what state it then holds. A test brings clients in
 * through InLobby, Host and Seated, acts, waits with Settle or Until, and drains the notes with
 * Take, so an expected list covers just the span since the last drain. The expectations also rely
 * on those set-up calls leaving no notes behind, for the newcomer or for players already seated.
 * Suites over RoomFixture run against the link kinds they are instantiated with; the two plain
 * tests at the service's own level build service, clock and clients by hand.
 */
#include "room_fixture.h"

#include "platform/rooms/protocol.h"
#include "server/backend/player_data.h"
#include "server/rooms/room_lobby.h"
#include "support/server/memory_room_connector.h"

namespace zarn::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using Rooms = RoomFixture;
// GoogleTest names a suite by the token written here and in TEST_P, not by the class behind it.
// That is why several aliases of RoomFixture can each have their own list of link kinds.
INSTANTIATE_TEST_SUITE_P(Over, Rooms, testing::Values(LinkKind::Memory, LinkKind::Sockets),
                         [](const auto& info) { return NameOf(info.param).toStdString(); });

// Raises an event for everybody that the room also keeps for later joiners. A repeat of the same
// code and count is passed on once until the cache is cleared, so callers vary the count when
// every event must arrive. The padding only makes the message larger.
void RaiseNumbered(Guest& guest, int code, int count, std::size_t padding = 0)
{
    guest.RaiseEvent(code, {{EventCountKey, count}, {"X", std::string(padding, 'x')}}, Receivers::All,
                     Caching::AddToRoomCache);
}

TEST_P(Rooms, AConnectionNeedsATicket)
{
    Guest& guest = InLobby("anna");
    guest.Disconnect();
    guest.Connect({.ticket = "forged"});
    ASSERT_TRUE(Until([&] { return !guest.IsConnected(); }));
    EXPECT_THAT(guest.Take(), ElementsAre("InvalidTicket"));
    // The answer comes from the call itself, with nothing awaited: after a refused ticket there is
    // no room to go back to.
    EXPECT_FALSE(guest.ReconnectAndRejoin());
}

TEST_P(Rooms, TheLobbyFollowsTheRoomsOfItsOwnVersion)
{
    Guest& watcher = InLobby("watcher");
    Guest& stranger = InLobby("stranger", {}, "2");
    RoomOptions options = Table();
    // Set as a property but not added to lobbyKeys, so the room has it and its lobby entry does
    // not.
    options.properties["unlisted"] = 1;
    Guest& anna = Host("anna", options);
    const QString name = anna.CurrentRoom().name;
    Guest& bruno = Seated("bruno", anna);
    anna.SetRoomProperties(RoomChange(EnumRoomPropery::ManoView, 3));
    anna.SetOpen(false);

    // Closing the table is the last change sent, so once it shows, the second player and the new
    // ManoView must have reached the lobby as well.
    ASSERT_TRUE(Until([&] { return watcher.listed.contains(name) && !watcher.listed[name].open; }));
    // A copy, because later updates of the lobby change the map while the test goes on.
    const RoomInfo listed = watcher.listed[name];
    EXPECT_EQ(listed.playerCount, 2);
    EXPECT_EQ(RoomProperty<int>(listed.properties, EnumRoomPropery::ManoView), 3);
    EXPECT_FALSE(listed.properties.contains("unlisted"));
    // Someone who enters the lobby afterwards gets the tables that already exist, not only the
    // changes from then on.
    EXPECT_EQ(InLobby("late").listed.size(), 1U);
    EXPECT_THAT(stranger.listed, IsEmpty());
    // To another version the room does not exist at all, while a client of the same version learns
    // that it is closed.
    EXPECT_EQ(TryJoin(stranger, name), "RoomNotFound");
    EXPECT_EQ(TryJoin(watcher, name), "RoomClosed");

    anna.SetVisible(false);
    ASSERT_TRUE(Until([&] { return watcher.listed.empty(); }));
    anna.SetVisible(true);
    ASSERT_TRUE(Until([&] { return !watcher.listed.empty(); }));
    // One player leaves and the other drops his connection: a table at which nobody is connected
    // any more has to go from the lobby.
    anna.LeaveRoom();
    bruno.Disconnect();
    EXPECT_TRUE(Until([&] { return watcher.listed.empty() && anna.InLobby(); }));
}

TEST_P(Rooms, SeatsAreNumberedAndTheMasterPassesOn)
{
    RoomOptions options = Table();
    options.maxPlayers = 3;
    Guest& anna = Host("anna", options);
    const QString name = anna.CurrentRoom().name;
    Guest& bruno = Seated("bruno", anna);
    Guest& carla = Seated("carla", anna);
    EXPECT_EQ(TryJoin(InLobby("dario"), name), "RoomFull");
    // The table is full at this point, so the check for a player who already sits there has to
    // come before the check for a free seat; otherwise this would be "RoomFull".
    EXPECT_EQ(TryJoin(InLobby("bruno"), name), "AlreadyJoined");

    // No wait stands between the leave and the join, so the service must have dealt with the first
    // when the second arrives.
    anna.LeaveRoom();
    EXPECT_EQ(TryJoin(anna, name), "joined") << "a join may directly follow a leave";
    // The new master is announced before the old one's departure, so the others at no time see a
    // room without a master.
    EXPECT_THAT(carla.Take(), ElementsAre("master bruno", "left anna", "entered anna"));
    EXPECT_TRUE(bruno.IsMasterClient());
    // Numbers are not given out again: 1, 2 and 3 went to the first three players, and anna comes
    // back as 4 although 1 is free.
    EXPECT_EQ(anna.LocalActor(), 4);
    EXPECT_EQ(ToJson(anna.CurrentRoom()), ToJson(carla.CurrentRoom()));
    // Seats follow the order of the numbers still present. With bruno 2, carla 3 and anna 4, anna
    // is now third.
    EXPECT_EQ(PlayersInRoomOf(carla.CurrentRoom()).P3, anna.id);
}

// Everything bruno does is sent in one burst. The echo of his own event and the answer to his
// second join belong to rooms he has already left by the time they could arrive, so the single
// "joined" is that of the room he creates last.
TEST_P(Rooms, NothingOfARoomArrivesAfterLeavingIt)
{
    Guest& anna = Host("anna");
    Guest& bruno = Seated("bruno", anna);
    bruno.RaiseEvent(1, {}, Receivers::All);
    bruno.LeaveRoom();
    bruno.JoinRoom(anna.CurrentRoom().name);
    bruno.LeaveRoom();
    bruno.CreateRoom(Table());
    bruno.SetPlayerProperties({{"READY", true}});
    Settle();
    EXPECT_THAT(bruno.Take(), ElementsAre("joined", "changed bruno"));
    EXPECT_NE(bruno.CurrentRoom().name, anna.CurrentRoom().name);
    // The quick join and leave must not leave a seat behind at anna's table.
    EXPECT_EQ(anna.CurrentRoom().PlayerCount(), 1);
}

TEST_P(Rooms, WhatIsSetUpAtTheEndOfTheJoiningFrameMissesNoEvent)
{
    Guest& anna = Host("anna");
    // Nobody else is in the room yet, so this event can reach bruno only from the cache, when he
    // joins.
    anna.RaiseEvent(2, {}, Receivers::Others, Caching::AddToRoomCache);
    Settle();
    Guest& bruno = InLobby("bruno");
    // After(0) puts the work at the end of the frame in which the join is announced. The replayed
    // events have to wait for it, or whatever is set up there would miss them.
    bruno.Listen(bruno, &RoomClient::JoinedRoom, [&] { bruno.After(0, [&] { bruno.notes << "scene"; }); });
    EXPECT_EQ(TryJoin(bruno, anna.CurrentRoom().name), "joined, scene, event 2");
}

TEST_P(Rooms, PlayersWhoSearchAtOnceEndUpTogether)
{
    // Mode Starter with five seats. Tables made from Table() match it, as the second search shows,
    // so the locked one is passed over for its password and the other for its mode.
    const RoomFilter starter{RoomChange(EnumRoomPropery::Modalita, ModalitaGioco::Starter), 5};
    RoomOptions locked = Table();
    locked.password = "1234";
    Host("locked", locked);
    Host("hard", TableOptions({.Modalita = ModalitaGioco::Hard}, "hard", 0));

    std::vector<Guest*> guests;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        guests.push_back(&InLobby(name));
    // Without options to create a table from, a search that finds nothing fails. With them, as
    // further down, it opens a table instead.
    guests[0]->JoinRandomRoom(starter);
    Settle();
    EXPECT_THAT(guests[0]->Take(), ElementsAre("NoMatchFound"));

    for (Guest* guest : guests)
        guest->JoinRandomRoom(starter, Table());
    Settle();
    // Six players search at once for tables of five: five share one full table, and the sixth, for
    // whom no seat is left, sits alone at a table of his own. Had the searches missed each other,
    // there would be six tables and no full one.
    EXPECT_EQ(std::ranges::count_if(guests, [](Guest* guest) { return guest->CurrentRoom().IsFull(); }), 5);
    EXPECT_TRUE(std::ranges::all_of(guests, &Guest::InRoom));
}

TEST_P(Rooms, ARandomJoinPicksNoTournamentTableWhoseGamesCouldNotCount)
{
    // A changed creator's table at a bid or stakes that its mode does not have: its games count for nobody, and an
    // honest player, who searches only by variant and mode, would play them for nothing.
    const auto tournamentTable = [](ModalitaGioco modalita, int startAsta, int postaChips) {
        const OpzioniTavoloModel options{.StartAsta = startAsta, .PostaChips = postaChips, .CauzioneGemme = 200};
        // Only TorneoTeam takes the stakes and the deposit from the arguments. For Torneo just the
        // bid is passed on and postaChips is dropped.
        return TableOptions(
            {EnumSessione::Torneo, VarianteGioco::Classica, modalita,
             modalita == ModalitaGioco::TorneoTeam ? options : OpzioniTavoloModel{.StartAsta = startAsta}},
            "torneo", 60000);
    };
    for (const ModalitaGioco modalita : {ModalitaGioco::Torneo, ModalitaGioco::TorneoTeam}) {
        RoomFilter search{RoomChange(EnumRoomPropery::Variante, VarianteGioco::Classica), 5};
        MergeProperties(search.properties, RoomChange(EnumRoomPropery::Modalita, modalita));
        const QString mode = NameOf(modalita);
        Host("alta " + mode, tournamentTable(modalita, 62, 2000));
        // Tried for TorneoTeam alone. In the mode Torneo the helper would drop the 20000 and leave
        // an ordinary table with bid 71, which the search would rightly pick.
        if (modalita == ModalitaGioco::TorneoTeam)
            Host("ricca " + mode, tournamentTable(modalita, 71, 20000));
        Guest& seeker = InLobby("cerca " + mode);
        seeker.JoinRandomRoom(search);
        Settle();
        EXPECT_THAT(seeker.Take(), ElementsAre("NoMatchFound")) << mode.toStdString();

        // The same search now succeeds, which shows that the earlier refusal was due to the bid
        // and the stakes and not to the filter. The table stays open during the next round, where
        // the filter on the mode keeps it out.
        const Guest& fair = Host("giusta " + mode, tournamentTable(modalita, 71, 2000));
        seeker.JoinRandomRoom(search);
        Settle();
        EXPECT_EQ(seeker.CurrentRoom().name, fair.CurrentRoom().name) << mode.toStdString();
    }
}

TEST_P(Rooms, IdentityAndPowersComeFromTheBackend)
{
    Guest& anna = Host("anna");
    // Both keys belong to the service: whatever a client claims under them has to be replaced by
    // what the backend knows.
    const json::object forged{{"PFID", "somebody"}, {ServiceKey::Powers, R"({"Banna_Giocatore":true})"}};
    Guest& moderator = InLobby("moderator", {.Espulsione = true});
    moderator.ReplacePlayerProperties(forged);
    TryJoin(moderator, anna.CurrentRoom().name);
    // An ordinary property still passes, so the service filters by key and does not throw away
    // everything a player sets.
    moderator.SetPlayerProperties({{"READY", true}});
    EXPECT_TRUE(moderator.LocalPlayer().Flag("READY"));
    // The client itself declines, since only the master may open or close the room.
    EXPECT_FALSE(moderator.SetOpen(false));
    Settle();

    // Position 1 is the second player to join, here the moderator as anna sees him.
    const RoomPlayer& seen = anna.CurrentRoom().players.at(1);
    EXPECT_EQ(Decode<QString>(seen.properties, "PFID"), moderator.id);
    EXPECT_EQ(seen.userId, moderator.id);
    EXPECT_EQ(ToJson(PowersOf(seen)), ToJson(PoteriPlayer{.Espulsione = true}));
    EXPECT_EQ(anna.CurrentRoom().CountFlag("READY"), 1);
    // The forger's own copy has to be corrected too, or his client would go on showing powers that
    // nobody else sees.
    EXPECT_EQ(seen.properties, moderator.LocalPlayer().properties);
}

TEST_P(Rooms, EventsReachTheirGroupInOneOrder)
{
    Guest& anna = Host("anna");
    Guest& bruno = Seated("bruno", anna);
    Guest& carla = Seated("carla", anna);
    // Others skips the sender, MasterClient reaches anna alone, and All includes the sender. So
    // anna gets three events, bruno one and carla two.
    bruno.RaiseEvent(1, {}, Receivers::Others);
    bruno.RaiseEvent(2, {}, Receivers::MasterClient);
    bruno.RaiseEvent(3, {}, Receivers::All);
    Settle();
    EXPECT_THAT(anna.Take(), ElementsAre("event 1", "event 2", "event 3"));
    EXPECT_THAT(bruno.Take(), ElementsAre("event 3"));
    EXPECT_THAT(carla.Take(), ElementsAre("event 1", "event 3"));
    EXPECT_FALSE(carla.events.back().fromMaster);

    // The three take turns, anna with 0, 3, 6 and so on, and the messages grow with the code.
    // Since they travel over separate links, the order of arrival may differ from the order of
    // raising; what has to hold is that all three see the same one.
    for (int code = 0; code < 150; ++code)
        RaiseNumbered(*std::array{&anna, &bruno, &carla}[code % 3], code, code);
    Settle();
    EXPECT_EQ(anna.notes.size(), 150);
    EXPECT_EQ(anna.notes, bruno.notes);
    EXPECT_EQ(anna.notes, carla.notes);
}

TEST_P(Rooms, TheCacheKeepsOneCopyAndOnlyTheMasterClearsIt)
{
    Guest& anna = Host("anna");
    const QString name = anna.CurrentRoom().name;
    Guest& bruno = Seated("bruno", anna);
    // Three thousand copies with the same code and count: anna hears one, and the cache holds one.
    for (int frame = 0; frame < 3000; ++frame)
        RaiseNumbered(bruno, 21, 0);
    // Raised without caching, so it is heard now but not replayed when bruno returns.
    bruno.RaiseEvent(3);
    // Sent as a raw message, past his own client. The service ignores the request but keeps the
    // connection: he leaves in the ordinary way, and the event is still replayed afterwards.
    bruno.tap->Inject(room_protocol::EncodeClientMessage(room_protocol::ClearCache{}));
    bruno.LeaveRoom();
    Settle();
    EXPECT_THAT(anna.Take(), ElementsAre("event 21", "event 3", "left bruno"));
    EXPECT_EQ(TryJoin(bruno, name), "joined, event 21");

    RaiseNumbered(anna, 13, 0);
    // Clearing also forgets which counts were seen; otherwise the second event 13 with count 0
    // would be dropped as a repeat.
    anna.ClearEventCache();
    RaiseNumbered(anna, 13, 0);
    Settle();
    EXPECT_THAT(bruno.Take(), ElementsAre("event 13", "event 13")) << "numbers start again with every match";
    EXPECT_EQ(TryJoin(InLobby("carla"), name), "joined, event 13");
}

TEST_P(Rooms, WhoOverfillsTheCacheLosesOnlyHisOwnEvents)
{
    Guest& anna = Host("anna");
    RaiseNumbered(anna, 12, 0);
    Guest& bruno = InLobby("bruno");
    TryJoin(bruno, anna.CurrentRoom().name);
    // About 300 KB from one player. His oldest events make way for his newest, and two of 30000
    // bytes remain, 108 and 109. Event 12 is older than all of them but is anna's, and it stays.
    for (int count = 0; count < 10; ++count)
        RaiseNumbered(bruno, 100 + count, count, 30000);
    Settle();
    EXPECT_EQ(TryJoin(InLobby("carla"), anna.CurrentRoom().name), "joined, event 12, event 108, event 109");
}

TEST_P(Rooms, APlayerWhoRejoinsLearnsAllThatHeMissed)
{
    Guest& anna = Host("anna");
    Guest& bruno = Seated("bruno", anna);
    Guest& carla = Seated("carla", anna);
    RaiseNumbered(bruno, 10, 0);
    Settle();
    // Anna has already heard event 10, so it must not come again when she returns.
    ForgetNotes();

    anna.tap->Cut();
    ASSERT_TRUE(Until([&] { return bruno.IsMasterClient() && !anna.IsConnected(); }));
    // Set while she is cut off. The change has to wait in her client and go out after the rejoin,
    // as the last note on both sides shows.
    anna.SetPlayerProperties({{"CAUZIONE", true}});
    RaiseNumbered(bruno, 11, 1);
    // Clears the cache between the two events. Anna must still hear event 11, so a returning
    // player cannot be served from the cache for newcomers alone: the room also has to keep what
    // each absent player missed.
    bruno.ClearEventCache();
    RaiseNumbered(bruno, 12, 2);
    // Bruno and carla use separate links, so without this wait her departure could overtake his
    // events and the expected order would not be fixed.
    Settle();
    carla.LeaveRoom();
    Settle();
    EXPECT_THAT(bruno.Take(),
                ElementsAre("master bruno", "left anna (inactive)", "event 11", "event 12", "left carla"));

    ASSERT_TRUE(anna.ReconnectAndRejoin());
    ASSERT_TRUE(Until([&] { return anna.InRoom(); }));
    Settle();
    // Carla left after the events that the room replays: anna hears of her departure in that order, as bruno did.
    EXPECT_THAT(anna.Take(), ElementsAre("ConnectionLost", "joined", "master bruno", "event 11", "event 12",
                                         "left carla", "changed anna"));
    EXPECT_THAT(bruno.Take(), ElementsAre("entered anna", "changed anna"));
    EXPECT_EQ(ToJson(anna.CurrentRoom()), ToJson(bruno.CurrentRoom()));
    // Anna holds number 1. She came back as an ordinary player, but the mark that she once was
    // master stays with her seat.
    EXPECT_TRUE(bruno.CurrentRoom().Player(1)->hasBeenMaster);
}

TEST_P(Rooms, ASeatExpiresAfterItsTimeToLive)
{
    Guest& anna = Host("anna");
    Guest& bruno = Seated("bruno", anna);
    anna.SetPlayerTtl(200);
    Settle();
    bruno.tap->Cut();
    const Duration start = anna.Clock().Now();
    // A held seat still counts as a player, so the count falls to 1 only when the seat expires,
    // not when the link is cut.
    ASSERT_TRUE(Until([&] { return anna.CurrentRoom().PlayerCount() == 1; }));
    // The start is read after the cut, so the measured span may fall slightly short of the full
    // 200 ms.
    EXPECT_GE(anna.Clock().Now() - start, 199ms);
    EXPECT_THAT(anna.Take(), ElementsAre("left bruno (inactive)", "left bruno"));

    // The attempt may well begin, so its result says nothing here. The refusal comes from the
    // service and leaves bruno in the lobby, with the old room forgotten.
    bruno.ReconnectAndRejoin();
    ASSERT_TRUE(Until([&] { return bruno.InLobby(); }));
    EXPECT_THAT(bruno.Take(), ElementsAre("ConnectionLost", "SeatExpired"));
    EXPECT_EQ(bruno.CurrentRoom().PlayerCount(), 0);
}

TEST_P(Rooms, BothEndsFindASilentPeerWithinTenSeconds)
{
    Guest& anna = Host("anna");
    Guest& bruno = Seated("bruno", anna);
    // Neither end learns of the loss from the link, so each has to notice by itself that nothing
    // arrives any more.
    bruno.tap->Mute();
    const Duration start = anna.Clock().Now();
    ASSERT_TRUE(Until([&] { return !anna.notes.empty() && !bruno.IsConnected(); }));
    EXPECT_LE(anna.Clock().Now() - start, 10s);
    EXPECT_THAT(anna.Take(), ElementsAre("left bruno (inactive)"));
    EXPECT_THAT(bruno.Take(), ElementsAre("Timeout"));
    // Anna has sent nothing of her own during the wait either; she stays because her link still
    // answers.
    EXPECT_TRUE(anna.InRoom()) << "an idle client is not a silent one";
}

TEST_P(Rooms, ARejoinTakesOverFromALinkThatSeemsAlive)
{
    Guest& anna = Host("anna");
    Guest& bruno = Seated("bruno", anna);
    Guest& again = InLobby("bruno");
    // This client has not sat in the room, so the request is sent as a raw message. The service
    // goes by the account: bruno's seat passes to the new connection, and the old one is told why
    // it ends.
    again.tap->Inject(room_protocol::EncodeClientMessage(room_protocol::Rejoin{.room = anna.CurrentRoom().name}));
    Settle();
    EXPECT_THAT(bruno.Take(), ElementsAre("Replaced"));
    EXPECT_THAT(anna.Take(), ElementsAre("left bruno (inactive)", "entered bruno"));
}

TEST_P(Rooms, PresenceTellsFriendsWhoIsOnlineAndWhere)
{
    Guest& anna = Host("anna");
    // Another version than anna's: presence has to reach across versions although the lobby does
    // not.
    Guest& bruno = InLobby("bruno", {}, "2");
    Guest& carla = InLobby("carla");
    Guest& dario = InLobby("dario");
    Guest& elena = InLobby("elena");
    Guest& moderator = InLobby("moderator", {.Amici = true});
    carla.Disconnect();
    Befriend(anna, bruno);
    Befriend(carla, bruno);
    Befriend(dario, bruno, false);
    Settle();
    const auto ask = [&](Guest& asker) {
        std::vector<FriendPresence> answer;
        // The handler writes to a local through a reference. This object is declared after that
        // local and so is destroyed first, which ends the listening before the next question is
        // asked.
        Owner listening(&asker);
        listening.Listen(asker, &RoomClient::FriendListUpdated, [&](const auto& friends) { answer = friends; });
        asker.FindFriends({anna.id, carla.id, dario.id, elena.id});
        EXPECT_TRUE(Until([&] { return !answer.empty(); }));
        return ToJson(answer);
    };
    // Dario hides from Bruno, and Elena is no friend of his.
    EXPECT_EQ(ask(bruno), ToJson(std::vector<FriendPresence>{
                              {anna.id, true, anna.CurrentRoom().name}, {carla.id}, {dario.id}, {elena.id}}));
    // With the power Amici neither friendship nor hiding matters, so dario and elena show as
    // online. They have no room name because they sit at no table, and carla is offline for
    // everyone.
    EXPECT_EQ(ask(moderator),
              ToJson(std::vector<FriendPresence>{
                  {anna.id, true, anna.CurrentRoom().name}, {carla.id}, {dario.id, true}, {elena.id, true}}));
    EXPECT_THAT(carla.Take(), ElementsAre("Requested"));
}

TEST_P(Rooms, APasswordStaysWithTheServiceAndGuessesAreLimitedForTheTable)
{
    // What a creator may write into the options, a digest of the password, no lobby client may read.
    constexpr char digest[] = "c2FsdHNhbHRzYWx0c2FsdA==$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGg=";
    RoomOptions options =
        TableOptions({.Variante = VarianteGioco::Monte, .Impostazioni = {.Password = digest}}, "privato", 60000);
    options.password = "zq42";
    Guest& anna = Host("anna", options);
    const QString name = anna.CurrentRoom().name;
    Guest& guesser = InLobby("guesser", {.Espulsione = true});
    const RoomInfo& listed = guesser.listed.at(name);
    EXPECT_TRUE(listed.hasPassword);
    EXPECT_EQ(SettingsOf(listed.properties).Impostazioni.Password, "*") << "the padlock, and nothing to try offline";
    EXPECT_EQ(SettingsOf(anna.CurrentRoom().properties).Impostazioni.Password, "*");
    const QString seen = ToJson(guesser.listed) + ToJson(anna.CurrentRoom());
    // Looks for the password itself and for the beginnings of both halves of the digest, so part
    // of it showing up anywhere would be enough to fail.
    EXPECT_FALSE(seen.contains("zq42") || seen.contains("c2FsdH") || seen.contains("aGFza")) << seen.toStdString();

    // Each wrong guess from a fresh account counts for the table all the same.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(TryJoin(InLobby(QString("guesser%1").arg(guess)), name, QString::number(guess)), "WrongPassword");
    // The right password is refused as well: after five wrong guesses the table itself stops
    // taking any, whoever asks.
    EXPECT_EQ(TryJoin(InLobby("another"), name, "zq42"), "TooManyGuesses");

    Guest& moderator = InLobby("moderator", {.Password = true});
    // The power Espulsione does not open the password. The request is passed over in silence, so
    // the connection stays and no note appears.
    guesser.AskPassword(name);
    moderator.AskPassword(name);
    Settle();
    EXPECT_THAT(guesser.Take(), IsEmpty());
    EXPECT_THAT(moderator.Take(), ElementsAre("zq42"));
}

TEST_P(Rooms, AFriendsOnlyTableAdmitsOnlyTheMastersFriends)
{
    RoomOptions options =
        TableOptions({.Variante = VarianteGioco::Classica, .Impostazioni = {.SoloAmici = true}}, "amici", 60000);
    Guest& anna = Host("anna", options);
    const QString name = anna.CurrentRoom().name;
    Guest& bruno = InLobby("bruno");
    Guest& carla = InLobby("carla");
    Befriend(anna, bruno);
    EXPECT_EQ(TryJoin(carla, name), "RoomClosed");
    // The empty filter would fit this table, so the random search too has to leave out tables the
    // player may not enter.
    carla.JoinRandomRoom({});
    Settle();
    EXPECT_THAT(carla.Take(), ElementsAre("NoMatchFound"));
    EXPECT_EQ(TryJoin(bruno, name), "joined");
    // A holder of the power Amici lists a friend without being asked back, and his client offers him the table.
    Guest& dario = InLobby("dario", {.Amici = true});
    // The direction is the reverse of bruno's: anna is on dario's list, but he is not on hers.
    Befriend(dario, anna);
    EXPECT_EQ(TryJoin(dario, name), "joined");
}

TEST_P(Rooms, TheOperatorsSwitchesForBids8190HoldAtTheService)
{
    const RoomOptions monte90 =
        TableOptions({.Variante = VarianteGioco::Monte, .Impostazioni = {.StartAsta = 90}}, "novanta", 60000);
    Guest& anna = Host("anna", monte90);
    Guest& bruno = InLobby("bruno");
    const ImpostazioniPlayer kept{.CreaTavolo8190 = false, .EntraTavolo8190 = false};
    // Written while bruno is already connected, so the service must not rely on settings read when
    // he came in.
    server::WriteUserData(Backend().db, bruno.id, UserDataKey::Impostazioni, ToJson(kept));
    EXPECT_EQ(TryJoin(bruno, anna.CurrentRoom().name), "RoomClosed");
    bruno.CreateRoom(monte90);
    Settle();
    EXPECT_THAT(bruno.Take(), ElementsAre("InvalidOptions"));
    // A table that only friends or a password open is his to make.
    RoomOptions locked = monte90;
    locked.password = "1234";
    bruno.CreateRoom(locked);
    EXPECT_TRUE(Until([&] { return bruno.InRoom(); }));
}

TEST_P(Rooms, ABanClosesTheOpenConnectionAtOnce)
{
    Guest& anna = Host("anna");
    Guest& bruno = Seated("bruno", anna);
    ASSERT_TRUE(Backend().Admin({"ban", bruno.id, "insulti"}).ok);
    ASSERT_TRUE(Until([&] { return !bruno.IsConnected(); }));
    EXPECT_THAT(bruno.Take(), ElementsAre("InvalidTicket"));
    Settle();
    // His seat is only marked inactive, as after a lost connection.
    EXPECT_THAT(anna.Take(), ElementsAre("left bruno (inactive)"));
    // Both outcomes are fine: the client may decline at once, or it may try and never get into the
    // room.
    EXPECT_FALSE(bruno.ReconnectAndRejoin() && Until([&] { return bruno.InRoom(); }));
}

TEST_P(Rooms, AskingForFriendsCountsAgainstTheTrafficLimit)
{
    Guest& anna = InLobby("anna");
    // Encoded once and injected raw, so no restraint in the client can slow the flood.
    const QByteArray ask = room_protocol::EncodeClientMessage(room_protocol::FindFriends{{anna.id}});
    for (int count = 0; count < 5000 && anna.IsConnected(); ++count)
        anna.tap->Inject(ask);
    ASSERT_TRUE(Until([&] { return !anna.IsConnected(); }));
    EXPECT_EQ(anna.notes.back(), "TooMuchTraffic");
}

/// The released client's own reading of a list of friends: a message of any other type or shape ends its connection.
struct ReleasedFriends {
    std::vector<FriendPresence> friends;
};
BOOST_DESCRIBE_STRUCT(ReleasedFriends, (), (friends))

// The backend tells the room service of its own process, which the socket rig runs apart: the in-memory link alone.
using InProcess = RoomFixture;
INSTANTIATE_TEST_SUITE_P(Over, InProcess, testing::Values(LinkKind::Memory),
                         [](const auto& info) { return NameOf(info.param).toStdString(); });

TEST_P(InProcess, TheNoticeOfAChangedListOfFriendsIsReadByAClientOfTheLastRelease)
{
    Guest& anna = InLobby("anna");
    int changes = 0;
    QObject::connect(&anna, &RoomClient::FriendsChanged, [&changes] { ++changes; });
    // Messages from connecting and entering the lobby lie before this mark and are left out of the
    // check.
    const std::size_t before = anna.tap->heard.size();
    int answers = 0;
    QObject::connect(&anna, &RoomClient::FriendListUpdated, [&answers] { ++answers; });
    Backend().rooms.TellFriendsChanged(anna.id);
    ASSERT_TRUE(Until([&] { return changes == 1; }));
    // An answer about friends, which carries the same message, is read as before.
    anna.FindFriends({anna.id});
    ASSERT_TRUE(Until([&] { return answers == 1; }));
    // The answer to her own question must not count as a further notice of change.
    EXPECT_EQ(changes, 1);

    // The message types that the released client knows. A type added to the protocol later does
    // not belong here, or this test would stop speaking for that client.
    const QStringList released{"Welcome",       "Pong",        "Goodbye", "LobbyJoined",   "RoomList",
                               "Joined",        "JoinRefused", "Left",    "PlayerEntered", "PlayerLeft",
                               "PlayerChanged", "Event",       "Friends", "Password",      "ChangeRoom"};
    for (std::size_t index = before; index < anna.tap->heard.size(); ++index) {
        // Every message is an array of the type's name and the body.
        const json::array envelope = ParseJson(anna.tap->heard[index]).value().as_array();
        const QString type = QString::fromUtf8(envelope.at(0).as_string().c_str());
        ASSERT_TRUE(released.contains(type)) << type.toStdString();
        // Reads as an implication: only a Friends message has to decode in the released shape.
        EXPECT_TRUE(type != u"Friends" || DecodeWhole<ReleasedFriends>(envelope.at(1)).has_value());
    }
    EXPECT_TRUE(anna.IsConnected());
}

TEST(RoomService, AsksTheBackendAboutOnlineFriendsAloneAndAboutThePowersOnce)
{
    VirtualScheduler clock(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
    SeededRandom random(1);
    int asked = 0;
    // The ticket itself serves as the player's id, and the two look-ups that a question about
    // friends can cause each raise the counter.
    server::RoomAccounts accounts{
        .playerOf = [](const QString& ticket) { return std::optional(ticket); },
        .powersOf = [&](const QString&) { return ++asked, PoteriPlayer{}; },
        .showsHimselfTo = [&](const QString&, const QString&) { return ++asked, true; },
    };
    server::RoomService service(clock, random, std::move(accounts));
    MemoryRoomConnector connector(clock, service);
    RoomClient anna(clock, connector);
    RoomClient bruno(clock, connector);
    anna.Connect({.ticket = "ANNA"});
    bruno.Connect({.ticket = "BRUNO"});
    ASSERT_TRUE(clock.RunUntil([&] { return anna.State() == ClientState::ConnectedToMaster; }, 10s));
    // Leaves out the look-ups made while connecting.
    asked = 0;

    // A message of strangers' ids, which a flood repeats, used to cost a backend look-up for each id.
    std::vector<QString> ids{"BRUNO"};
    // Starts at 1 because Bruno takes the first place, so the list is exactly as long as allowed.
    // The ids are padded to 16 upper-case hex digits: 10 becomes 000000000000000A.
    for (std::size_t number = 1; number < room_protocol::MaxFriendsAsked; ++number)
        ids.push_back(QString("%1").arg(number, 16, 16, QChar('0')).toUpper());
    std::vector<FriendPresence> answer;
    Owner listening(&anna);
    listening.Listen(anna, &RoomClient::FriendListUpdated, [&](const auto& friends) { answer = friends; });
    anna.FindFriends(ids);
    ASSERT_TRUE(clock.RunUntil([&] { return !answer.empty(); }, 10s));
    EXPECT_EQ(asked, 2) << "Bruno's presence and Anna's powers";
    // Answers come in the order of the question, so the first is Bruno and the last a stranger.
    ASSERT_EQ(answer.size(), ids.size());
    EXPECT_TRUE(answer.front().online);
    EXPECT_FALSE(answer.back().online);
}

TEST(RoomService, ALargeLobbyEntryCostsTheLobbyNoMoreThanItsShareHoweverOftenItsMasterChangesIt)
{
    VirtualScheduler clock(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
    SeededRandom random(1);
    server::RoomAccounts accounts{
        .playerOf = [](const QString& ticket) { return std::optional(ticket); },
        .powersOf = [](const QString&) { return PoteriPlayer{}; },
        .showsHimselfTo = [](const QString&, const QString&) { return true; },
    };
    server::RoomService service(clock, random, std::move(accounts));
    MemoryRoomConnector connector(clock, service);
    RoomClient anna(clock, connector);
    RoomClient bruno(clock, connector);
    RoomClient carla(clock, connector);
    RoomClient dario(clock, connector);
    const std::vector<std::pair<RoomClient*, QString>> clients{
        {&anna, "ANNA"}, {&bruno, "BRUNO"}, {&carla, "CARLA"}, {&dario, "DARIO"}};
    for (const auto& [client, ticket] : clients) {
        client->SetNickName(ticket);
        client->Connect({.ticket = ticket, .appId = "app", .appVersion = "1"});
        ASSERT_TRUE(clock.RunUntil([&] { return client->State() == ClientState::ConnectedToMaster; }, 10s));
        client->JoinLobby();
        ASSERT_TRUE(clock.RunUntil([&] { return client->InLobby(); }, 10s));
    }

    RoomOptions large = Table();
    large.properties["Note"] = std::string(7000, 'x');
    // Without this the long note would stay inside the room and the lobby entry would be small.
    large.lobbyKeys.push_back("Note");
    std::vector<JoinFailure> failures;
    for (RoomClient* host : {&anna, &carla})
        QObject::connect(host, &RoomClient::CreateRoomFailed,
                         [&](JoinFailure failure) { failures.push_back(failure); });
    ASSERT_TRUE(anna.CreateRoom(large));
    ASSERT_TRUE(carla.CreateRoom(Table()));
    ASSERT_TRUE(clock.RunUntil([&] { return anna.InRoom() && carla.InRoom(); }, 10s))
        << (failures.empty() ? "" : NameOf(failures.front()).toStdString());
    const QString annas = anna.CurrentRoom().name;
    const QString carlas = carla.CurrentRoom().name;
    std::map<QString, int> sent;
    std::map<QString, RoomInfo> listed;
    std::optional<Duration> seatSeen;
    // Ends the connection when it goes out of scope. The clients outlive the maps that the handler
    // writes to, so without it a late update could reach maps that no longer exist.
    const QObject listener;
    QObject::connect(&bruno, &RoomClient::RoomListUpdated, &listener, [&](const std::vector<RoomInfo>& changes) {
        for (const RoomInfo& room : changes)
            ++sent[room.name], listed[room.name] = room;
        if (!seatSeen && listed[carlas].playerCount == 2)
            seatSeen = clock.Now();
    });
    // Lets the first announcements of both tables pass, so that the count covers only the ten
    // seconds that follow.
    clock.RunFor(2s);
    sent.clear();

    // Fifty small changes a second, well inside the master's traffic limit, for ten seconds; halfway through, a seat
    // is taken at a small table.
    int last = 0;
    Duration seatTaken{};
    // 500 steps of 20 ms make the ten seconds used in the sum further down, and step 250 falls
    // after five of them.
    for (; last < 500; ++last) {
        anna.SetRoomProperties(RoomChange(EnumRoomPropery::ManoView, last));
        if (last == 250) {
            dario.JoinRoom(carlas);
            seatTaken = clock.Now();
        }
        clock.RunFor(20ms);
    }
    ASSERT_TRUE(anna.IsConnected());
    const double seconds = 10;
    // How many entries the room's budget pays for: ten times the bytes per second, divided by the
    // 7000 bytes of the note alone. The real entry is somewhat larger, so the bound lies on the
    // generous side.
    const double share = seconds * server::RoomLobby::BytesPerSecondOfARoom / 7000;
    EXPECT_LE(sent[annas], int(share) + 2)
        << "each entry costs about 8 KB; the lobby used to send it ten times a second";
    // Holding back must not become silence: at least one update every two seconds on average.
    EXPECT_GE(sent[annas], 5);
    // The last change may still be held back, and it has to go out although no newer one follows.
    // The loop ends with last at 500, so the value expected is 499.
    clock.RunFor(3s);
    EXPECT_EQ(RoomProperty<int>(listed[annas].properties, EnumRoomPropery::ManoView), last - 1) << "the last change";
    ASSERT_TRUE(seatSeen);
    // The budget belongs to each room: the large entry next to it must not delay news of the small
    // table.
    EXPECT_LE(*seatSeen - seatTaken, Duration(250ms));
}

// Half a minute of a lobby that changes as often as it is told: only the virtual clock runs through it at once, so
// this runs over the in-memory link alone.
using BusyLobby = RoomFixture;
INSTANTIATE_TEST_SUITE_P(Over, BusyLobby, testing::Values(LinkKind::Memory),
                         [](const auto& info) { return NameOf(info.param).toStdString(); });

TEST_P(BusyLobby, AClientThatAsksForItsFriendsOnEveryChangeOfABusyLobbyStays)
{
    Guest& anna = Host("anna");
    Guest& bruno = InLobby("bruno");
    std::vector<QString> friends;
    // A list of the greatest length allowed, with ids of 16 hex digits counting up from
    // 1000000000000000.
    for (qint64 friendId = 0; friendId < qint64(room_protocol::MaxFriendsAsked); ++friendId)
        friends.push_back(QString::number(0x10000000'00000000 + friendId, 16).toUpper());
    int changes = 0;
    const QObject listener;
    // As the friends-online popup does, with a full list of friends.
    QObject::connect(&bruno, &RoomClient::RoomListUpdated, &listener, [&] {
        // Closes a ring: each update of the lobby makes bruno ask and anna change her table, and
        // that change brings the next update. The lobby's own pace thus sets how often he asks.
        bruno.FindFriends(friends);
        anna.SetRoomProperties(RoomChange(EnumRoomPropery::ManoView, ++changes));
    });
    anna.SetRoomProperties(RoomChange(EnumRoomPropery::ManoView, 0));
    // Also stops waiting when bruno is cut off, so that the check below can print his notes.
    for (const int until : {150, 300})
        ASSERT_TRUE(Until([&] { return changes >= until || !bruno.IsConnected(); }));
    EXPECT_TRUE(bruno.IsConnected()) << bruno.notes.join(", ").toStdString();
    EXPECT_TRUE(anna.IsConnected());
}

TEST_P(Rooms, ABadMessageClosesOnlyItsOwnConnection)
{
    // Builds the text of a Raise message by hand and puts the value in as it is, so that it can
    // hold what the client's encoder would not write.
    const auto raise = [](const QByteArray& value, int code = 1) {
        return R"(["Raise",{"code":)" + QByteArray::number(code) + R"(,"payload":{"X":)" + value +
               R"(},"receivers":1,"caching":0}])";
    };
    // Each message breaks one rule. The 40000 characters exceed a limit that the 30000 used
    // elsewhere keep within, and the 29 nested arrays lie below the envelope, the body and the
    // payload, which makes 32 levels in all.
    const std::map<QString, QByteArray> cases{
        {"not JSON", "hello"},
        {"unknown type", R"(["Kick",{}])"},
        {"missing field", R"(["Raise",{"code":1}])"},
        {"code out of range", raise("1", 200)},
        {"too long", raise('"' + QByteArray(40000, 'x') + '"')},
        {"too deep to pass on", raise(QByteArray(29, '[') + QByteArray(29, ']'))},
        {"not a finite number", raise("1e999")},
        {"second greeting", room_protocol::EncodeClientMessage(room_protocol::Hello{})},
        {"room changed by another than the master", room_protocol::EncodeClientMessage(room_protocol::ChangeRoom{})},
    };
    // With no time to live a lost seat goes at once, so the player count returns to 1 and the next
    // case starts from an empty seat.
    Guest& anna = Host("anna", Table(0));
    for (const auto& [what, message] : cases) {
        SCOPED_TRACE(what.toStdString());
        Guest& hostile = Seated("hostile", anna);
        // A valid event first: it shows that the connection worked until the bad message came.
        hostile.tap->Inject(raise("1"));
        hostile.tap->Inject(message);
        ASSERT_TRUE(Until([&] { return !hostile.IsConnected() && anna.CurrentRoom().PlayerCount() == 1; }));
        EXPECT_THAT(anna.Take(), ElementsAre("event 1", "left hostile (inactive)", "left hostile"));
    }
}

TEST_P(Rooms, NotEvenTheMasterChangesTheStakes)
{
    Guest& anna = Host("anna");
    Guest& bruno = Seated("bruno", anna);
    // The friend's id may change within the settings; the stakes, changed in the next call, may
    // not. That second change costs anna her connection, and nothing of it reaches bruno, who
    // still has the friend's id.
    anna.SetRoomProperties(RoomChange(EnumRoomPropery::Impostazioni, OpzioniTavoloModel{.PlayFabIdAmico = "friend"}));
    anna.SetRoomProperties(RoomChange(EnumRoomPropery::Impostazioni, OpzioniTavoloModel{.PostaChips = 9999}));
    Settle();
    EXPECT_THAT(anna.Take(), ElementsAre("InvalidMessage"));
    EXPECT_EQ(ToJson(SettingsOf(bruno.CurrentRoom().properties).Impostazioni),
              ToJson(OpzioniTavoloModel{.PlayFabIdAmico = "friend"}));
}

TEST_P(Rooms, AFloodAndAClientThatDoesNotReadDisturbNobodyElse)
{
    RoomOptions bulky = Table();
    // Four tables with names of this length make the lobby list long, about 28 KB, which matters
    // for the client below that asks for it a thousand times and does not read.
    bulky.properties["NomeTavolo"] = std::string(7000, 'x');
    Guest& anna = Host("anna", bulky);
    for (const char* name : {"b", "c", "d"})
        Host(name, bulky);

    Guest& flooder = Seated("flooder", anna);
    // About 3 MB in all, of which anna must receive fewer than 50 events before the flooder is cut
    // off.
    for (int count = 0; count < 100; ++count)
        RaiseNumbered(flooder, 1, count, 30000);
    ASSERT_TRUE(Until([&] { return !flooder.IsConnected(); }));
    EXPECT_EQ(flooder.notes.back(), "TooMuchTraffic");

    Guest& deaf = InLobby("deaf");
    for (int request = 0; request < 1000; ++request)
        deaf.tap->Inject(room_protocol::EncodeClientMessage(room_protocol::JoinLobby{}));
    // With nobody reading, the answers to deaf pile up at the service until it drops him. The
    // others do not read in this moment either, but little is waiting for them, so they stay.
    StopReading();
    ASSERT_TRUE(Until([&] { return !deaf.IsConnected(); }));
    EXPECT_THAT(deaf.Take(), ElementsAre("ConnectionLost"));

    Settle();
    EXPECT_TRUE(anna.InRoom());
    EXPECT_LT(anna.events.size(), 50U);
}

} // namespace
} // namespace zarn::test
