/*
 * Turns each request into a response and gives the areas the members they register with. Handle
 * passes a request to Dispatch, which checks it, finds a route or else a site file, builds a Call
 * and runs the route's checks before its handler. Admin and Transact do their work on a Call of
 * their own, inside a database transaction. The remaining methods answer what the rooms ask about
 * tickets, powers, bans and stakes, through callbacks handed over in the constructor.
 */
#include "server/services.h"

#include "platform/base/files.h"
#include "server/areas.h"
#include "server/backend/accounts.h"
#include "server/backend/player_data.h"
#include "server/backend/refereeing.h"
#include "server/webapi/friends.h"
#include "server/webapi/site_files.h"

namespace zarn::server {
namespace {

std::vector<QDir> ConfigurationFolders(const Options& options)
{
    std::vector<QDir> folders{ShareFolder().filePath("config")};
    if (options.dataFolder)
        folders.emplace_back(options.dataFolder->filePath("config"));
    return folders;
}

QString DatabasePath(const Options& options)
{
    return options.dataFolder ? options.dataFolder->filePath("zarn.sqlite") : Database::InMemory;
}

void ReadInput(const HttpRequest& request, Call& call)
{
    // The path alone decides the format: below BackendPath the body must be JSON, and elsewhere
    // the input is read as fields. A handler finds its input only in the one that its path fills.
    if (request.url.path().startsWith(BackendPath)) {
        auto body = ParseJson(request.body);
        Require(body.has_value(), "JSON NON VALIDO");
        call.body = std::move(*body);
    } else {
        call.fields = Fields::Of(request);
    }
}

std::optional<QString> SigningKeyPath(const Options& options)
{
    return options.dataFolder ? std::optional(options.dataFolder->filePath("signing.key")) : std::nullopt;
}

} // namespace

// Members are built in the order of the header and not of this list, so db and config must stay
// declared before rooms, whose callbacks read them. Note that the visibility callback gets the
// watcher first, while ShowsHimselfTo takes him last.
Services::Services(Scheduler& scheduler, Random& secure, Options options)
    : Owner(scheduler), random(secure), outbox(options.outbox), config(ConfigurationFolders(options)),
      db(DatabasePath(options)),
      passwords(secure, std::move(options.executor), options.passwordCost, std::move(options.passwordWorker)),
      signer(secure, SigningKeyPath(options)),
      rooms(scheduler, secure,
            {std::bind_front(&Services::PlayerOfTicket, this), std::bind_front(&Services::PowersOf, this),
             [this](const QString& watcher, const QString& player) { return ShowsHimselfTo(db, player, watcher); },
             [this](const QString& player, const QString& other) { return HasFriend(db, player, other); },
             [this](const QString& player) {
                 return ReadUserData<ImpostazioniPlayer>(db, player, UserDataKey::Impostazioni);
             },
             std::bind_front(&Services::Banned, this), std::bind_front(&Services::CountsAsItsMode, this)})
{
    db.Transaction([this] { AddAreas(*this); });
    // Once every area listens for the ends of games.
    Transact([this](Call& call) { games.CloseInterrupted(call); });
}

Services::~Services()
{
    // Called here because the members are destroyed as soon as this body ends, before the base
    // class has its turn.
    End();
}

Future<HttpResponse> Services::Handle(const HttpRequest& request)
{
    return Guarded(request.url, [&] { return Dispatch(request); });
}

Future<HttpResponse> Services::Dispatch(const HttpRequest& request)
{
    // Checked before anything is parsed. A body of exactly 2 MiB, 2097152 bytes, still passes.
    if (request.body.size() > MaxBodySize)
        throw Refusal{413, {BackendErrorCode::InvalidParams, "RICHIESTA TROPPO GRANDE"}};
    const QString path = request.url.path();
    // Two dots are refused anywhere in the path, so "/a..b" fails as "/../a" does.
    Require(request.url.isValid() && path.startsWith(u'/') && !path.contains(u".."), "INDIRIZZO NON VALIDO");

    const Routes::Route* route = routes.Find(request.method, path);
    if (!route) {
        // A route wins over a file of the same path. Other methods than GET never reach the files
        // and end as not found.
        const auto file = request.method == "GET" ? ServeFile(db, path) : std::nullopt;
        return Future<HttpResponse>::Ready(RequireFound(file, "NON TROVATO"));
    }

    Call call(*this);
    call.url = request.url;
    call.peer = QString::fromLatin1(request.peer);
    // The ticket is checked before the body is read. On routes with any other access call.player
    // is not filled in here.
    if (route->access == Access::Player)
        call.player = Authenticate(call, QString::fromLatin1(HeaderOf(request, TicketHeader)));
    ReadInput(request, call);
    return Committed(call, [&](Call&) {
        routes.RunChecks(path, call);
        return route->handler(call);
    });
}

AdminResult Services::Admin(const QStringList& words)
{
    // Only a Refusal becomes a failed result with its message; any other exception goes on to the
    // caller.
    try {
        QString text;
        Transact([&](Call& call) { text = admin.Run(call, words); });
        return {true, text};
    } catch (const Refusal& refusal) {
        return {false, refusal.error.Message};
    }
}

void Services::Transact(const std::function<void(Call&)>& work)
{
    Call call(*this);
    db.Transaction([&] { work(call); });
}

std::optional<QString> Services::PlayerOfTicket(const QString& ticket)
{
    try {
        return Authenticate(Call(*this), ticket);
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

PoteriPlayer Services::PowersOf(const QString& playerId)
{
    return ReadUserData<PoteriPlayer>(db, playerId, UserDataKey::Poteri);
}

std::vector<QString> Services::Banned()
{
    // A ban without an end has NULL in until. One that ends at this very moment no longer counts.
    return db.All<QString>("SELECT player FROM bans WHERE until IS NULL OR until > ?", Clock().WallClock());
}

bool Services::CountsAsItsMode(const ZarnRoomProperty& table)
{
    // Only the tournaments' players join at random; a table of the list shows its stakes to whoever picks it.
    if (table.Modalita != ModalitaGioco::Torneo && table.Modalita != ModalitaGioco::TorneoTeam)
        return true;
    // The record carries just what identifies the stakes. A tournament table needs both its stakes
    // and its starting bid to match the configuration.
    const GameRecord game{.variante = table.Variante, .modalita = table.Modalita, .options = table.Impostazioni};
    return HasConfiguredStakes(config.Title(), game) && HasConfiguredStartBid(config.Title(), game);
}

} // namespace zarn::server
