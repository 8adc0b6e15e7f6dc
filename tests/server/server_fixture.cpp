/*
 * Runs a whole server inside the test and turns its asynchronous replies into plain return values.
 * Get, Post, Delete and Ask all end in Send, which adds the caller's ticket and drives the virtual
 * clock until the reply is there. Snapshot and Referee go round the requests: one reads the
 * database, the other calls the server's game area directly. The clock, the server and the game
 * counter belong to the fixture, so they start afresh with each test.
 */
#include "server_fixture.h"

#include "core/records/dates.h"
#include "core/records/rewards.h"

namespace zarn::test {

HttpRequest WithTicket(HttpRequest request, const Caller& caller)
{
    // With an empty ticket the header is left out altogether, so a default Caller sends no ticket
    // rather than a blank one.
    if (!caller.ticket.isEmpty())
        request.headers[TicketHeader] = caller.ticket.toLatin1();
    return request;
}

std::optional<BackendErrorCode> ErrorOf(const HttpResponse& response)
{
    // A refusal whose body does not parse as a BackendError makes value() throw, so the test ends
    // there instead of comparing a wrong code.
    return response.Ok() ? std::nullopt : std::optional(FromJson<BackendError>(response.body).value().Code);
}

server::GameRecord ServerFixture::Game(const TableContext& table, const OpzioniTavoloModel& options)
{
    return {.table = table.IdTavolo,
            .game = ++games,
            .idMatch = table.IdMatch,
            .variante = EnumNamed<VarianteGioco>(table.Variante).value(),
            .modalita = EnumNamed<ModalitaGioco>(table.Modalita).value(),
            .options = options,
            .everySeatTaken = true,
            .entryPaid = true,
            .ending = server::GameEnding::Result};
}

server::GameRecord ServerFixture::Game(const TableContext& table, const Caller& player, server::SeatOutcome outcome,
                                       int stakes, int cashBacks, const OpzioniTavoloModel& options)
{
    server::GameRecord game = Game(table, options);
    game.seats.push_back({.player = player.id, .outcome = outcome, .stakes = stakes, .cashBacks = cashBacks});
    return game;
}

Caller ServerFixture::SignUp(const QString& name)
{
    // SignInAgain builds the same device string, which is how it finds this account.
    const auto reply = Read<LoginReply>(Ask({}, LoginWithDevice{"ZARN", "device of " + name, true}));
    const Caller caller{reply.Profile.PlayFabId, reply.SessionTicket};
    Read<EmptyReply>(Ask(caller, SetDisplayName{name}));
    return caller;
}

LoginReply ServerFixture::SignInAgain(const QString& name)
{
    return Read<LoginReply>(Ask({}, LoginWithDevice{"ZARN", "device of " + name, false}));
}

HttpResponse ServerFixture::Send(const Caller& caller, const HttpRequest& request)
{
    const Future<HttpResponse> response = server.Handle(WithTicket(request, caller));
    // The reply may depend on scheduled work, so virtual time has to pass before it can be read.
    if (!clock.RunUntil([&] { return response.Peek() != nullptr; }, ToDuration(60)))
        return {.transportError = "no response"};
    return *response.Peek();
}

HttpResponse ServerFixture::Get(const Caller& caller, const QString& path, const Form& query)
{
    return Send(caller, GetRequest(ServerAddress + path, query));
}

HttpResponse ServerFixture::Post(const Caller& caller, const QString& path, const Form& form)
{
    return Send(caller, PostRequest(ServerAddress + path, form));
}

HttpResponse ServerFixture::Delete(const Caller& caller, const QString& path, const Form& query)
{
    return Send(caller, DeleteRequest(ServerAddress + path, query));
}

QStringList ServerFixture::Snapshot()
{
    server::Database& db = server.Get().db;
    QStringList rows;
    for (const QString& table : db.All<QString>("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        // Builds one text expression per table: columns a and b give quote("a") || ',' ||
        // quote("b"). Without quote() a single NULL would turn the whole row into NULL; with it,
        // blobs appear as hex.
        const auto columns = db.One<QString>(
            "SELECT group_concat('quote(\"' || name || '\")', ' || '','' || ') FROM pragma_table_info(?)", table);
        for (const QString& row : db.All<QString>(qPrintable(QString("SELECT %1 FROM %2").arg(*columns, table))))
            rows.append(table + ": " + row);
    }
    return rows;
}

void ServerFixture::Referee(const server::GameRecord& game)
{
    // The deal goes in as a copy marked Running, before the finished record with the same game
    // number.
    server::GameRecord dealt = game;
    dealt.ending = server::GameEnding::Running;
    server.Get().games.Dealt(dealt);
    server.Get().games.Ended(game);
}

std::vector<int> ServerFixture::Rewards(const Caller& player)
{
    std::vector<int> amounts;
    for (const auto& reward : Read<std::vector<RicompeseAppDataModel>>(
             Post(player, "/ZARN/Api/Ricompense/GetRicompense.php", {{"PLAYFABID", player.id}})))
        amounts.push_back(reward.Ricompensa);
    std::ranges::sort(amounts);
    return amounts;
}

HttpResponse ServerFixture::TournamentScript(const Caller& caller, const QString& name, Form form, int daysAgo,
                                             const QString& variante)
{
    // Counted back on the virtual clock: from 4 March 2026, four days ago is 28 February, so MESE
    // becomes 2.
    const QDate day = clock.WallClock().date().addDays(-daysAgo);
    form.insert(form.end(), {{"VARIANTE", variante},
                             {"ANNO", day.year()},
                             {"MESE", day.month()},
                             {"SETTIMANA", GetSettimanaFromDay(day)},
                             {"GIORNO", GetGiorno(day)}});
    return Post(caller, "/ZARN/Api/Torneo/" + name + ".php", form);
}

} // namespace zarn::test
