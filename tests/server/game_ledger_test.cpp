/*
 * Deals two games to one server, finishes only one of them, then starts a second server on the
 * same folder and reads both games back from its ledger. Start replaces the services, while the
 * folder, clock, random source and outbox belong to the fixture and carry over. The clock moves
 * only when the test runs it, so the time at which a game ended can be compared exactly.
 */
#include "server/services.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace zarn::test {
namespace {

using server::GameEnding;
using server::GameRecord;
using server::SeatOutcome;

struct NoMail : server::Outbox {
    void Send(const server::Message&) override {}
};

/// A server on a data folder of its own, which the test can stop and start again.
struct Restarts : testing::Test {
    // The returned reference lasts only until the next Start, which destroys the services behind
    // it.
    server::Services& Start()
    {
        services.reset();
        services.emplace(clock, random,
                         server::Options{.dataFolder = QDir(data.path()),
                                         .outbox = mail,
                                         .executor = server::RunAtOnce,
                                         .passwordCost = server::PasswordCost::Token});
        return *services;
    }

    // The idMatch of 4 is what the GamesOf lookups with 4 and 5 later tell apart.
    static GameRecord Dealt(const QString& table)
    {
        GameRecord game{.table = table, .game = 1, .idMatch = 4, .variante = VarianteGioco::Monte};
        for (const char* player : {"A", "B", "C", "D", "E"})
            game.seats.push_back({.player = player});
        game.everySeatTaken = true;
        return game;
    }

    // Members are destroyed in reverse order, so the services go first, while everything they were
    // given still exists.
    QTemporaryDir data;
    VirtualScheduler clock{QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC)};
    SeededRandom random{1};
    NoMail mail;
    std::optional<server::Services> services;
};

TEST_F(Restarts, TheRecordOutlivesTheServerAndAGameLeftRunningEndsInterruptedOnce)
{
    GameRecord running = Dealt("running");
    GameRecord finished = Dealt("finished");
    {
        server::Services& first = Start();
        first.games.Dealt(running);
        first.games.Relayed(running, 0, 2, {int(MatchEvent::NuovaPartita), 3, true, {{"DEALER", 1}}});
        first.games.Paid(running);
        first.games.Dealt(finished);
        finished.ending = GameEnding::Result;
        finished.seats[0].outcome = SeatOutcome::Won;
        first.games.Ended(finished);
    }

    const auto interrupted = Start().ledger->Game("running", 1);
    ASSERT_TRUE(interrupted);
    EXPECT_EQ(interrupted->ending, GameEnding::Interrupted);
    EXPECT_TRUE(interrupted->entryPaid);
    EXPECT_EQ(interrupted->seats.size(), 5);
    for (const server::GameSeat& seat : interrupted->seats)
        EXPECT_EQ(seat.outcome, SeatOutcome::Refunded);
    EXPECT_EQ(services->games.EventsOf("running", 1).size(), 1);
    EXPECT_EQ(services->ledger->Game("finished", 1)->ending, GameEnding::Result);
    EXPECT_EQ(services->ledger->GamesOf("C", "running").size(), 1);
    EXPECT_TRUE(services->ledger->GamesOf("F", "running").empty());
    EXPECT_EQ(services->ledger->GamesOf("C", "running", 4).size(), 1);
    EXPECT_TRUE(services->ledger->GamesOf("C", "running", 5).empty());
    // No virtual time has passed yet, so both endings fall between one second before now and one
    // second after.
    EXPECT_EQ(services->ledger->GamesEndedSince("A", clock.WallClock().addSecs(-1)).size(), 2);
    EXPECT_TRUE(services->ledger->GamesEndedSince("A", clock.WallClock().addSecs(1)).empty());

    // Were the game ended again at the next start, its time would be an hour later.
    clock.RunFor(std::chrono::hours(1));
    const QDateTime end = interrupted->ended;
    EXPECT_EQ(Start().ledger->Game("running", 1)->ended, end) << "it ends once";
}

} // namespace
} // namespace zarn::test
