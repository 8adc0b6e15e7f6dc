/*
 * Checks the tournament rules that a TorneoModel sets: which weeks, weekdays and hours are open,
 * when play next opens, and what points and entry apply. The first two tests fix the single
 * conditions, and the NextOpening test then combines them over whole date-times. The clock goes in
 * as server time while the start and stop texts are local, so the model's hour offset links the
 * two.
 */
#include "core/records/tournament_rules.h"

#include "support/printers.h"

namespace zarn::test {
namespace {

constexpr VarianteGioco Monte = VarianteGioco::Monte;

TEST(TournamentRules, OnlyWholeWeeksAndListedDaysAreOpen)
{
    // The closed dates each lie in a Monday-to-Sunday week that touches two months: 28 April and 4
    // May 2025 are the two ends of one, and the week of 1 January 2026 began on 29 December.
    for (const QDate closed : {QDate(2025, 4, 28), QDate(2025, 5, 4), QDate(2026, 1, 1), QDate(3000, 1, 1)})
        EXPECT_FALSE(IsSettimanaAbilata(closed)) << closed.toString().toStdString();
    for (const QDate open : {QDate(2025, 4, 27), QDate(2025, 5, 5), QDate(2025, 5, 11)})
        EXPECT_TRUE(IsSettimanaAbilata(open)) << open.toString().toStdString();

    TorneoModel torneo;
    // Day 0 is Sunday, unlike Qt's own count, where Sunday is 7: 11 May 2025 passes and the Monday
    // after it does not.
    torneo.Monte.Days = {0};
    EXPECT_TRUE(IsGiornoAbilitato(torneo, Monte, QDate(2025, 5, 11)));
    EXPECT_FALSE(IsGiornoAbilitato(torneo, Monte, QDate(2025, 5, 12)));
    EXPECT_FALSE(IsGiornoAbilitato(torneo, VarianteGioco::Briscola, QDate(2025, 5, 11)));
}

TEST(TournamentRules, TheHoursAreLocalAndIncludeBothEnds)
{
    // The default offset acts as two hours here, so 07:00 on the server is 09:00 local. The
    // fraction of a second after 23:59:59 still counts as open, a span from 23:00 to 09:00 is
    // closed even at 23:30 local, and a text that is no valid time closes the table.
    const struct {
        const char* start;
        const char* stop;
        QTime serverTime;
        bool open;
    } cases[]{{"09:00", "23:00", {7, 0}, true},    {"09:00", "23:00", {6, 59, 59}, false},
              {"09:00", "23:00", {21, 0}, true},   {"09:00", "23:00", {21, 0, 1}, false},
              {"09:00", "23:00", {22, 30}, false}, {"0:00", "23:59:59", {21, 59, 59, 900}, true},
              {"23:00", "09:00", {21, 30}, false}, {"mattina", "23:00", {12, 0}, false},
              {"09:00", "25:00", {12, 0}, false}};
    for (const auto& [start, stop, serverTime, open] : cases) {
        const TorneoModel torneo{.Monte = {.StartTime = start, .StopTime = stop}};
        EXPECT_EQ(IsInOrario(torneo, Monte, serverTime), open)
            << start << '-' << stop << " at " << serverTime.toString().toStdString();
    }
}

TEST(TournamentRules, TheNextOpeningPassesAllThreeTests)
{
    // A null date-time stands for no opening at all, so an empty result compares equal to it
    // through value_or.
    const QDateTime none;
    const struct {
        std::vector<int> days;
        const char* start;
        const char* stop;
        int fusoOrario;
        QDateTime now;
        QDateTime opening;
    } cases[]{// Open now.
              {{0, 1, 2, 3, 4, 5, 6}, "00:00", "23:59:59", 0, {{2026, 12, 22}, {10, 0}}, {{2026, 12, 22}, {10, 0}}},
              // A week across two months waits for the next Monday.
              {{0, 1, 2, 3, 4, 5, 6}, "00:00", "23:59:59", 0, {{2026, 12, 29}, {10, 0}}, {{2027, 1, 4}, {0, 0}}},
              // Later the same day, in server time two hours behind.
              {{1}, "09:00", "23:00", 2, {{2025, 5, 5}, {5, 0}}, {{2025, 5, 5}, {7, 0}}},
              // Past the closing time the day test still sees Monday, so the next open Monday it is.
              {{1}, "09:00", "23:00", 2, {{2025, 5, 5}, {22, 30}}, {{2025, 5, 12}, {7, 0}}},
              // Hours that begin, in server time, the evening before open at the server's midnight.
              {{2}, "01:00", "23:59:59", 3, {{2025, 5, 5}, {12, 0}}, {{2025, 5, 6}, {0, 0}}},
              {{}, "09:00", "23:00", 0, {{2025, 5, 5}, {12, 0}}, none},
              {{1}, "23:00", "09:00", 0, {{2025, 5, 5}, {12, 0}}, none}};
    for (const auto& [days, start, stop, fusoOrario, now, opening] : cases) {
        const TorneoModel torneo{.FusoOrario = fusoOrario,
                                 .Monte = {.StartTime = start, .StopTime = stop, .Days = days}};
        EXPECT_EQ(NextOpening(torneo, Monte, now).value_or(none), opening) << now.toString().toStdString();
    }
}

TEST(TournamentRules, RolesShareTheirPointsAndOtherVariantsHaveNoTournament)
{
    // One value is set; the other expected numbers come from the model's defaults.
    const TorneoModel torneo{.Compagno_Vince = 4};
    EXPECT_EQ(GetPuntiAbbandonoVince(torneo, TipoGiocatore::SuperChimante), 5);
    EXPECT_EQ(GetPuntiAbbandonoVince(torneo, TipoGiocatore::Compagno), 4);
    EXPECT_EQ(GetPuntiAbbandonoVince(torneo, TipoGiocatore::None), 3);
    EXPECT_EQ(GetPuntiPerde(torneo, TipoGiocatore::Chiamante), -7);
    EXPECT_EQ(GetDirittoTorneo(torneo, Monte), 5);
    EXPECT_EQ(GetDirittoTorneo(torneo, VarianteGioco::Null), 0);
    EXPECT_EQ(GetMaxPartite(torneo, VarianteGioco::Briscola), 0);
}

} // namespace
} // namespace zarn::test
