#include "core/records/boards.h"
#include "core/records/dates.h"
#include "core/records/rewards.h"
#include "platform/wire/leaderboard_messages.h"
#include "server_fixture.h"

namespace zarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tournament : ServerFixture {
    Tournament()
    {
        server.EditTitleData("04300_TORNEO", [](json::value& torneo) { torneo.at("Monte").at("MaxPartite") = 2; });
        rooms.tables = {{"T1", {EnumSessione::Torneo, VarianteGioco::Monte, ModalitaGioco::Torneo}, anna.id, {}}};
    }

    HttpResponse Script(const Caller& caller, const QString& name, Form form, int daysAgo = 0)
    {
        const QDate day = clock.WallClock().date().addDays(-daysAgo);
        form.insert(form.end(), {{"VARIANTE", "Monte"},
                                 {"ANNO", day.year()},
                                 {"MESE", day.month()},
                                 {"SETTIMANA", GetSettimanaFromDay(day)},
                                 {"GIORNO", GetGiorno(day)}});
        return Post(caller, "/ZARN/Api/Torneo/" + name + ".php", form);
    }

    bool Count(const Caller& caller, const Caller& player, int won, int points, int daysAgo = 0)
    {
        const Form game{
            {"PLAYFABID", player.id}, {"GIOCATE", 1}, {"VINTE", won}, {"PUNTI", points}, {"IDTAVOLO", "T1"}};
        return Script(caller, "UpdateStatistica", game, daysAgo).Ok();
    }

    QByteArray Own(const Caller& caller, const QString& script)
    {
        return Script(caller, script, {{"PLAYFABID", caller.id}}).body;
    }

    /// The board of the period before the present one, with `previous`.
    QStringList Board(const QString& period, bool previous = false)
    {
        const QString name = "PUNTI_TORNEO_Monte_" + period;
        const auto versions = Read<VersionsReply>(Ask(anna, GetStatisticVersions{name})).Versions;
        QStringList rows;
        for (const LeaderboardEntry& entry :
             Read<LeaderboardReply>(Ask(anna, GetLeaderboard{name, 10, previous ? versions.at(0) : versions.at(1)}))
                 .Leaderboard)
            rows.append(entry.DisplayName + ' ' + QString::number(entry.StatValue));
        return rows;
    }

    bool Publish(int claimed)
    {
        return Ask(anna, SetStatistics{{{"PUNTI_TORNEO_Monte_Daily", claimed}, {"PUNTI_TORNEO_Monte_Weekly", claimed}}})
            .Ok();
    }

    void MoveTo(QDate day) { clock.SetWallClock({day, QTime(0, 5), Qt::UTC}); }

    Caller anna = SignUp("Anna");
    Caller bruno = SignUp("Bruno");
};

TEST_F(Tournament, DaysAddUpAndOnlyTheServersOwnSumsArePublished)
{
    EXPECT_EQ(Own(anna, "GetPunti"), "null");
    ASSERT_TRUE(Count(anna, anna, 1, 10));
    EXPECT_FALSE(Publish(10)) << "in the middle of the session";

    MoveTo({2026, 3, 9});
    ASSERT_TRUE(Count(anna, anna, 1, 3));
    MoveTo({2026, 3, 10});
    ASSERT_TRUE(Count(anna, anna, 1, 6));
    EXPECT_FALSE(Count(anna, anna, 1, 121));
    ASSERT_TRUE(Count(anna, anna, 0, -7));
    EXPECT_FALSE(Count(anna, anna, 1, 3)) << "beyond the session";

    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":2,"Giocate":2,"Vinte":1,"Punti":-1}])");
    EXPECT_EQ(Own(anna, "GetPunti"), R"([{"Giorno":-1,"Settimana":2,"Mese":12,"Stagione":12}])");
    ASSERT_TRUE(Publish(999'999));
    EXPECT_THAT(Board("Daily"), ElementsAre("Anna -1"));
    EXPECT_THAT(Board("Weekly"), ElementsAre("Anna 2"));
}

TEST_F(Tournament, ASessionThatEndsAfterSundayMidnightCountsForItsOwnWeekAndItsPrize)
{
    MoveTo({2026, 3, 8});
    ASSERT_TRUE(Count(anna, anna, 1, 10));
    MoveTo({2026, 3, 9});
    ASSERT_TRUE(Count(anna, anna, 1, 10, 1));
    ASSERT_TRUE(Count(anna, anna, 1, 5)) << "today's session has begun";
    ASSERT_TRUE(Publish(25));
    EXPECT_THAT(Board("Weekly"), IsEmpty());
    EXPECT_THAT(Board("Daily"), IsEmpty()) << "today's session is not over";
    EXPECT_THAT(Board("Weekly", true), ElementsAre("Anna 20"));
    EXPECT_THAT(Board("Daily", true), ElementsAre("Anna 20"));
    EXPECT_EQ(Own(anna, "GetPunti"), R"([{"Giorno":5,"Settimana":5,"Mese":25,"Stagione":25}])");

    const auto rewards = [&] {
        return Read<std::vector<RicompeseAppDataModel>>(
                   Post(anna, "/ZARN/Api/Ricompense/GetRicompense.php", {{"PLAYFABID", anna.id}}))
            .size();
    };
    clock.RunFor(std::chrono::minutes(90));
    EXPECT_EQ(rewards(), 0U) << "games begun on Sunday may still be under way";
    clock.RunFor(std::chrono::minutes(40));
    EXPECT_EQ(rewards(), 2U) << "the week's gems and chips";
}

TEST_F(Tournament, OnlyTheMasterPenalisesALeaverAndOnlyOnce)
{
    ASSERT_TRUE(Count(bruno, bruno, 1, 3));
    EXPECT_FALSE(Count(anna, bruno, 0, -14)) << "he has not left";
    rooms.tables[0].left = {bruno.id};
    EXPECT_FALSE(Count(SignUp("Carla"), bruno, 0, -14));
    EXPECT_FALSE(Count(anna, bruno, 0, -43));
    EXPECT_FALSE(Count(anna, bruno, 0, 14));
    EXPECT_FALSE(Count(anna, bruno, 1, -14));
    EXPECT_TRUE(Count(anna, bruno, 0, -42));
    EXPECT_FALSE(Count(anna, bruno, 0, -14));
    EXPECT_THAT(Board("Season"), ElementsAre("Bruno -39"));
}

TEST_F(Tournament, EachPaidReentryStartsOneNewSession)
{
    const auto reset = [&] { return Script(anna, "AzzeraStatistica", {{"PLAYFABID", anna.id}}).Ok(); };
    ASSERT_TRUE(Count(anna, anna, 0, -7));
    EXPECT_FALSE(reset());
    ASSERT_TRUE(Ask(anna, RunFunction{"RIENTRA_TORNEO_4104", {{"Gemme", 100}}}).Ok());
    EXPECT_TRUE(reset());
    EXPECT_EQ(Own(anna, "GetStatistica"), R"([{"Giorno":3,"Giocate":0,"Vinte":0,"Punti":0}])");
    EXPECT_FALSE(reset());
}

TEST_F(Tournament, ThePoolsTakeOnlyTheFeeOfASeatedPlayer)
{
    ASSERT_TRUE(Script(anna, "IncMontepremi", {{"CHIPS", 1000}}).Ok());
    MoveTo({2026, 3, 9});
    ASSERT_TRUE(Script(anna, "IncMontepremi", {{"CHIPS", 1000}}).Ok());
    EXPECT_FALSE(Script(anna, "IncMontepremi", {{"CHIPS", -1000}}).Ok());
    rooms.tables.clear();
    EXPECT_FALSE(Script(anna, "IncMontepremi", {{"CHIPS", 1000}}).Ok());
    EXPECT_FALSE(Count(anna, anna, 1, 3));
    EXPECT_EQ(Own(anna, "GetMontepremi"), R"([{"Settimana":1000,"Mese":2000,"Stagione":2000}])");
}

} // namespace
} // namespace zarn::test
