/*
 * Checks what players may do to one another through the scripts for friends, teams and reports,
 * and what only operators may do. The fixture reaches its starting state with the same requests
 * that players send, plus operator commands through server.Admin. Helpers that only build a
 * request are kept apart from those that send it, so a test can send one player's request with
 * another's ticket. Results are read from statuses, script texts, balances and database snapshots.
 */
#include "core/records/boards.h"
#include "core/records/report_state.h"
#include "core/records/social_records.h"
#include "platform/wire/leaderboard_messages.h"
#include "platform/wire/social_messages.h"
#include "server/boards/leaderboards.h"
#include "server_fixture.h"

namespace zarn::test {
namespace {

using testing::HasSubstr;

// The name carries its folder: "Amici/AddAmico" becomes /ZARN/Api/Amici/AddAmico.php.
HttpRequest Script(const QString& name, const Form& form)
{
    return PostRequest(QString("%1/ZARN/Api/%2.php").arg(ServerAddress, name), form);
}

// Built as a GET with only the method swapped afterwards, so a DELETE carries its form in the same
// way.
HttpRequest Query(const QString& name, const Form& form, const QByteArray& method = "GET")
{
    HttpRequest request = GetRequest(QString("%1/ZARN/Api/%2.php").arg(ServerAddress, name), form);
    request.method = method;
    return request;
}

// Names only the receiver and the amount. Whose budget pays depends on the ticket it is sent with.
HttpRequest HandOut(const Caller& member, int gems)
{
    const json::object argument{{"Player_PlayFabId", WriteJson(member.id)}, {"GemmeRicarica", gems}};
    return OperationRequest(RunFunction{"RICARICA_GIOCATORE_4302", argument});
}

/// Anna, Bruno and Carla have verified accounts. Anna has founded an approved team with a budget of 500, of which
/// Bruno is a member.
class Social : public ServerFixture {
protected:
    // The three players below are members, so they have signed up before this body runs and can be
    // verified by name. The order matters: founding needs a verified account, and joining needs an
    // approved team. The checks are EXPECT because ASSERT cannot be used in a constructor.
    Social()
    {
        for (const char* name : {"Anna", "Bruno", "Carla"})
            EXPECT_TRUE(server.Admin({"verify", name}).ok) << name;
        EXPECT_EQ(Found(anna, "Assi").Text(), "");
        EXPECT_TRUE(server.Admin({"approve-team", "Anna"}).ok);
        EXPECT_TRUE(server.Admin({"fund-team", "Anna", "500"}).ok);
        Invite(bruno);
        EXPECT_TRUE(Send(bruno, Accept(bruno)).Ok());
    }

    HttpResponse Found(const Caller& founder, const QString& name)
    {
        // Borrows a picture that the server already serves, so the logo is a real image.
        const QByteArray png = Get({}, "/ZARN/Avatar/A-Avatar").body;
        const Form form{{"TEAMNAME", name}, {"MOTTO", "Sempre"}, {"FONDATORE_PLAYFABID", founder.id}};
        return Send(founder, MultipartRequest(ServerAddress + QString("/ZARN/Api/Team/AddTeam.php"), form,
                                              {"LOGO", "myImage.png", "image/png", png}));
    }

    static HttpRequest Request(const Caller& from, const Caller& to)
    {
        return Script("Amici/InviaRichiestaAmicizia",
                      {{"MITTENTE_PLAYFABID", from.id}, {"DESTINATARIO_PLAYFABID", to.id}});
    }

    static HttpRequest Befriend(const Caller& player, const Caller& other)
    {
        return Script("Amici/AddAmico", {{"PLAYFABID", player.id}, {"FRIEND_PLAYFABID", other.id}});
    }

    // The founder is always Anna, whoever sends it, so a member can be seen trying to invite in
    // her name.
    HttpRequest Invitation(const Caller& player) const
    {
        return Script("Team/AddRichiesta", {{"FONDATORE_PLAYFABID", anna.id}, {"PLAYER_PLAYFABID", player.id}});
    }

    HttpRequest Accept(const Caller& player) const
    {
        // MAX_PLAYERS is the client's own claim. It is set far too high on purpose: the limit of
        // five must hold regardless.
        return Script("Team/AccettaRichiesta",
                      {{"MAX_PLAYERS", 99}, {"FONDATORE_PLAYFABID", anna.id}, {"PLAYER_PLAYFABID", player.id}});
    }

    // An invitation is only allowed between friends, so the player asks first and Anna accepts
    // before she invites. The first two replies are ignored; the returned text is the invitation's
    // result.
    QString Invite(const Caller& player)
    {
        Send(player, Request(player, anna));
        Send(anna, Befriend(anna, player));
        return Send(anna, Invitation(player)).Text();
    }

    HttpRequest Report(const QString& chat) const
    {
        return Script("Segnalazioni/AddSegnalazione", {{"SEGNALANTE_PLAYFABID", anna.id},
                                                       {"SEGNALATO_PLAYFABID", bruno.id},
                                                       {"ID_TAVOLO", "table"},
                                                       {"ID_MATCH", 7},
                                                       {"CHAT", chat}});
    }

    const Caller anna = SignUp("Anna");
    const Caller bruno = SignUp("Bruno");
    const Caller carla = SignUp("Carla");
};

TEST_F(Social, NoScriptActsOnAStrangersRecord)
{
    const Caller dario = SignUp("Dario");
    // From here to the payment, the test creates records that a stranger could reach for: a
    // pending invitation, a pending friend request, a rival team with its own budget and a judged
    // report.
    Invite(dario);
    Send(carla, Request(carla, anna));
    Found(carla, "Rivali");
    server.Admin({"approve-team", "Carla"});
    server.Admin({"fund-team", "Carla", "500"});
    Send(anna, Report("parolaccia"));
    server.Admin({"judge-report", "1", "1"});
    // Carla sends the payment for one day, so that her later attempt to reset Bruno's report is
    // refused although she tried to pay for it.
    Ask(carla, RunFunction{"AZZERA_SEGNALAZIONE", {{"Gemme", 250}}});

    const Form annas{{"PLAYFABID", anna.id}, {"FRIEND_PLAYFABID", bruno.id}, {"VISIBILE", 0}};
    const Form chatLine{
        {"PLAYFABID", anna.id}, {"IDTAVOLO", "table"}, {"VARIANTE", "Monte"}, {"MODALITA", "Hard"}, {"CHAT", "ciao"}};
    Form handOutRecord{{"PLAYFABID", bruno.id}, {"TITOLO", "RICARICA GEMME"}};
    // Fills in the remaining fields, so that the refusal is about the caller and not about a
    // missing value.
    for (const char* field : {"DISPLAYNAME", "IDTAVOLO", "IDMATCH", "VARIANTE", "MODALITA", "GEMME", "CHIPS", "GETTONI",
                              "GEMME_ATTUALI", "CHIPS_ATTUALI", "GETTONI_ATTUALI"})
        handOutRecord.push_back({field, 0});
    // Each pair is the player whose ticket is sent and the request that goes with it. Some name
    // another player's id. Others name the caller's own but lack a step: Carla cannot accept the
    // friend request that she sent herself, nor join a team that has not invited her.
    const std::vector<std::pair<Caller, HttpRequest>> cases{
        {carla, Request(anna, dario)},
        {carla, Befriend(anna, bruno)},
        {carla, Befriend(carla, anna)},
        {carla, Befriend(anna, carla)},
        {carla, Script("Amici/UpdateVisibile", annas)},
        {carla, Script("Amici/UpdateVisibileAll", annas)},
        {carla, Query("Amici/DeleteAmico", annas, "DELETE")},
        {carla, Script("Amici/GetRichiesteInviate", annas)},
        {carla, Script("Amici/GetRichiesteRicevute", annas)},
        {carla, Script("Amici/CountRichieste", annas)},
        {carla, Script("Amici/EliminaRichiesta", {{"ID", 1}})},
        {carla, Script("Team/AddTeam", {{"FONDATORE_PLAYFABID", dario.id}})},
        {bruno, Invitation(dario)},
        {anna, Invitation(carla)},
        {carla, Accept(dario)},
        {carla, Accept(carla)},
        {carla, Query("Team/GetRichiesteRicevute", {{"PLAYER_PLAYFABID", dario.id}})},
        {carla, Query("Team/CountRichieste", {{"PLAYER_PLAYFABID", dario.id}})},
        {carla, Query("Team/EliminaGiocatore", {{"PLAYFABID", bruno.id}}, "DELETE")},
        {bruno, Query("Team/EliminaGiocatore", annas, "DELETE")},
        {carla, OperationRequest(GetTeamBudget{anna.id})},
        {carla, HandOut(bruno, 1)},
        {bruno, HandOut(bruno, 1)},
        {carla, Script("Match/WriteEvent", handOutRecord)},
        {carla, Report("inventata")},
        {carla, Script("Segnalazioni/SaveChat", chatLine)},
        {carla, Script("Segnalazioni/GetSegnalazioni", {{"PLAYFABID", bruno.id}})},
        {carla, Script("Segnalazioni/AzzeraSegnalazione", {{"ID", 1}})},
    };
    // Taken after the preparation and compared after every case, so a change is reported with the
    // request that made it.
    const QStringList before = Snapshot();
    for (const auto& [caller, request] : cases) {
        SCOPED_TRACE((request.url.toString() + ' ' + request.body).toStdString());
        EXPECT_EQ(Send(caller, request).status, 403);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(Social, ATeamHasOneNameOneFounderAndAtMostFiveMembers)
{
    // Differs from "Assi" only in spaces and capitals, and still counts as the same name. Bruno's
    // attempt fails for another reason: he already belongs to a team.
    EXPECT_THAT(Found(carla, " ASSI ").body.toStdString(), HasSubstr("Nome"));
    EXPECT_THAT(Found(bruno, "Altri").body.toStdString(), HasSubstr("Fondatore"));
    // The script answers in numbers: 0 for somebody already in the team, 1 for a new invitation,
    // -1 for one that is still open.
    EXPECT_EQ(Invite(bruno), "0");
    EXPECT_EQ(Invite(carla), "1");
    EXPECT_EQ(Invite(carla), "-1");
    // With Anna and Bruno these three make five. Carla has been invited but has not accepted, so
    // she takes no place yet.
    for (const char* name : {"Dario", "Elena", "Fabio"}) {
        const Caller player = SignUp(name);
        Invite(player);
        EXPECT_EQ(Send(player, Accept(player)).status, 200);
    }
    // Carla would be the sixth. Her invitation survives the refusal, which is why the same request
    // succeeds at the end.
    EXPECT_EQ(Send(carla, Accept(carla)).status, 400);
    EXPECT_EQ(Send(bruno, Query("Team/EliminaGiocatore", {{"PLAYFABID", bruno.id}}, "DELETE")).status, 200);
    // Bruno has left, so there is room again, and the refusal can only come from the block.
    server.Admin({"block-team", "Anna"});
    EXPECT_EQ(Send(carla, Accept(carla)).status, 403);
    server.Admin({"approve-team", "Anna"});
    EXPECT_EQ(Send(carla, Accept(carla)).status, 200);
}

TEST_F(Social, OnlyAVerifiedAccountFoundsATeam)
{
    const Caller dario = SignUp("Dario");
    const HttpResponse refused = Found(dario, "Nuovi");
    EXPECT_EQ(refused.status, 403);
    EXPECT_THAT(refused.body.toStdString(), HasSubstr("ACCOUNT NON VERIFICATO"));
    // The refused founding must leave neither a team nor a published logo.
    EXPECT_EQ(Send(dario, Query("Team/GetMyTeam", {{"PLAYFABID", dario.id}})).Text(), "null");
    EXPECT_EQ(Get({}, "/ZARN/Avatar/Team/TEAM_" + dario.id + ".png").status, 404);

    ASSERT_TRUE(server.Admin({"verify", "Dario"}).ok);
    EXPECT_EQ(Found(dario, "Nuovi").Text(), "");
    EXPECT_THAT(server.Admin({"teams"}).text.toStdString(), HasSubstr("Nuovi"));
}

TEST_F(Social, ATeamLogoIsPublishedOnlyWithTheTeamThatTheOperatorsJudge)
{
    const QByteArray png = Get({}, "/ZARN/Avatar/A-Avatar").body;
    // Fetched without a ticket, so it sees what anybody can see.
    const auto logoOf = [&](const Caller& player) {
        return Get({}, "/ZARN/Avatar/Team/TEAM_" + player.id + ".png").status;
    };
    // A member and a player with no team send a logo as the client does before it founds a team.
    for (const Caller& player : {bruno, carla}) {
        EXPECT_TRUE(Send(player, MultipartRequest(ServerAddress + QString("/ZARN/Avatar/Team/Upload.php"), {},
                                                  {"myimage", "TEAM_x.png", "image/png", png}))
                        .Ok());
        // The upload is accepted, yet nothing is on show: sending a picture and publishing it are
        // separate steps.
        EXPECT_EQ(logoOf(player), 404);
    }
    EXPECT_EQ(Found(carla, "Nuovi").Text(), "");
    // The logo appears as soon as the team is founded, before the operators have decided.
    EXPECT_EQ(logoOf(carla), 200);
    EXPECT_THAT(server.Admin({"teams"}).text.toStdString(), HasSubstr("Nuovi"));
    // Neither a team that the operators turn down nor one that is gone keeps its picture on show.
    ASSERT_TRUE(server.Admin({"reject-team", "Carla"}).ok);
    EXPECT_EQ(logoOf(carla), 404);
    // The logo has to be visible first, or the 404 after Anna leaves would prove nothing.
    ASSERT_EQ(logoOf(anna), 200);
    ASSERT_EQ(Send(anna, Query("Team/EliminaGiocatore", {{"PLAYFABID", anna.id}}, "DELETE")).status, 200);
    EXPECT_EQ(logoOf(anna), 404);
}

TEST_F(Social, AFounderWhoLeavesDissolvesHisTeamAndMayFoundAnother)
{
    Invite(carla);
    // Puts the team on a weekly board under its founder's id, so that there is a score to
    // disappear with the team.
    server.Get().Transact(
        [&](server::Call& call) { SetScore(call, BoardName::WeeklyTeams(VarianteGioco::Monte), anna.id, 700); });
    const auto teamOf = [&](const Caller& player) {
        return Send(player, Query("Team/GetMyTeam", {{"PLAYFABID", player.id}}, "GET")).Text();
    };
    ASSERT_EQ(Send(anna, Query("Team/EliminaGiocatore", {{"PLAYFABID", anna.id}}, "DELETE")).status, 200);

    for (const Caller& player : {anna, bruno})
        EXPECT_EQ(teamOf(player), "null") << player.id.toStdString();
    // Carla's open invitation goes with the team, so she cannot accept one to a team that no
    // longer exists.
    EXPECT_EQ(Send(carla, Query("Team/CountRichieste", {{"PLAYER_PLAYFABID", carla.id}}, "GET")).Text(), "0");
    EXPECT_TRUE(Read<LeaderboardReply>(Ask(anna, GetLeaderboard{BoardName::WeeklyTeams(VarianteGioco::Monte)}))
                    .Leaderboard.empty());
    // The name is free again once the team is gone.
    EXPECT_EQ(Found(anna, "Assi").Text(), "");
    server.Admin({"approve-team", "Anna"});
    // The new team starts at 0: the 500 of the dissolved one are not carried over.
    EXPECT_EQ(Read<InventoryReply>(Ask(anna, GetTeamBudget{anna.id})).VirtualCurrency[TeamBudgetCode], 0);
}

TEST_F(Social, AHandOutNeverExceedsTheBudget)
{
    const int gems = server.Balance(bruno.id, GemmeCode);
    // One more than the budget of 500, then nothing, then a negative amount, which would otherwise
    // take gems from the member.
    for (const int amount : {501, 0, -1})
        EXPECT_FALSE(Send(anna, HandOut(bruno, amount)).Ok()) << amount;
    // Spending the budget to the last gem is allowed; the next single gem is refused.
    EXPECT_TRUE(Send(anna, HandOut(bruno, 500)).Ok());
    EXPECT_FALSE(Send(anna, HandOut(bruno, 1)).Ok());
    // The exact sum shows that none of the refused amounts reached Bruno.
    EXPECT_EQ(server.Balance(bruno.id, GemmeCode), gems + 500);
}

TEST_F(Social, AReportCountsOnceJudgedAndIsResetOnlyAfterItsWholePrice)
{
    // Bruno reads his own reports, as the script refuses them to others. The list stays empty
    // until the operators have judged.
    const auto reports = [&] {
        return Read<std::vector<SegnalazioniDataModel>>(
            Send(bruno, Script("Segnalazioni/GetSegnalazioni", {{"PLAYFABID", bruno.id}})));
    };
    const auto reset = [&] { return Send(bruno, Script("Segnalazioni/AzzeraSegnalazione", {{"ID", 1}})).status; };
    const auto payOneDay = [&] { Ask(bruno, RunFunction{"AZZERA_SEGNALAZIONE", {{"Gemme", 250}}}); };
    Send(anna, Report("parolaccia"));
    EXPECT_TRUE(reports().empty());
    EXPECT_TRUE(server.Admin({"reports"}).text.contains("parolaccia"));
    EXPECT_TRUE(server.Admin({"reports"}).text.contains(R"("Match":7)"));

    // The last argument sets the price: a verdict of 2 takes two payments of 250, one of 1 takes a
    // single payment.
    server.Admin({"judge-report", "1", "2"});
    EXPECT_EQ(server.Admin({"reports"}).text, "No report is waiting");
    // A second report of the same match does not replace the first, so the chat that was judged
    // stays as it was.
    Send(anna, Report("riscritta"));
    EXPECT_EQ(reports().at(0).Chat, "parolaccia");
    payOneDay();
    // Half the price is not enough. The state becomes Paid with the second payment, and only then
    // does the reset go through.
    EXPECT_EQ(reset(), 403);
    payOneDay();
    EXPECT_EQ(reports().at(0).Stato, ReportState::Paid);
    EXPECT_EQ(reset(), 200);
    EXPECT_TRUE(reports().at(0).DataSblocco.startsWith("2026-03-04"));

    // A new verdict asks for a new payment: what was paid for the earlier one no longer counts.
    server.Admin({"judge-report", "1", "1"});
    EXPECT_EQ(reset(), 403);
    // A verdict of 0 clears the player, and the report leaves his list.
    server.Admin({"judge-report", "1", "0"});
    EXPECT_TRUE(reports().empty());
}

} // namespace
} // namespace zarn::test
