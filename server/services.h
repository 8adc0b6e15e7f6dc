#pragma once

#include "core/records/player_records.h"
#include "server/backend/game_book.h"
#include "server/common/admin_commands.h"
#include "server/common/configuration.h"
#include "server/common/functions.h"
#include "server/common/hooks.h"
#include "server/common/outbox.h"
#include "server/common/routes.h"
#include "server/common/secrets.h"
#include "server/common/signer.h"
#include "server/rooms/room_service.h"

namespace zarn::server {

/// The most that a request may carry; enough for a picture.
inline constexpr qsizetype MaxBodySize = 2 * 1024 * 1024;

struct Options {
    /// Holds the database and the operator's configuration. Without one the database lives in memory.
    std::optional<QDir> dataFolder;
    Outbox& outbox;
    Executor executor;
    PasswordCost passwordCost = PasswordCost::Real;
    /// Called on the executor's thread.
    PasswordWorker passwordWorker = DoPasswordWork;
};

/// The game backend and the web API: a request in, a response out, and no socket in sight. Its members are what the
/// areas (see areas.cpp) register with and work on.
class Services : public Owner {
public:
    /// Throws when the configuration or the database cannot be used.
    Services(Scheduler& scheduler, Random& secure, Options options);
    ~Services() override;

    Future<HttpResponse> Handle(const HttpRequest& request);
    AdminResult Admin(const QStringList& words);
    /// Runs work that no request asked for, such as an area's timer, as one transaction.
    void Transact(const std::function<void(Call&)>& work);

    /// Empty when the ticket is unknown or has expired, or its player is banned.
    std::optional<QString> PlayerOfTicket(const QString& ticket);
    PoteriPlayer PowersOf(const QString& playerId);
    std::vector<QString> Banned();
    bool CountsAsItsMode(const ZarnRoomProperty& table);

    Random& random;
    Outbox& outbox;
    Configuration config;
    Database db;
    Passwords passwords;
    Signer signer;
    RoomService rooms;
    const TableDirectory* tables = &rooms;
    GameBook games{*this};
    const GameLedger* ledger = &games;

    Routes routes;
    Functions functions;
    AdminCommands admin;
    Hooks hooks;

private:
    Future<HttpResponse> Dispatch(const HttpRequest& request);
};

} // namespace zarn::server
