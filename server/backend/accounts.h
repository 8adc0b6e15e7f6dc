#pragma once

#include "server/common/call.h"

namespace zarn::server {

/// Makes a player with the starting balances and the first avatar, and answers his id.
QString CreatePlayer(Call& call);

std::optional<PlayerProfile> FindProfile(Database& db, const QString& player);
/// For admin commands: the player whose id or nickname is in `field`.
QString PlayerNamedIn(const Call& call, const QString& field = "PLAYER");

/// Refuses a nickname that breaks the rules or that another player has, in whatever case.
void Rename(Call& call, const QString& player, const QString& nickname);
/// Lets the player sign in by user name. Refuses a name or an address that another player has; `email` may be empty.
void SetCredentials(Database& db, const QString& player, const QString& username, const QString& passwordHash,
                    const QString& email);

/// Keeps the player out until the given time, or for good.
void Ban(Database& db, const QString& player, const QString& reason, const std::optional<QDateTime>& until);

/// Refuses a banned player.
QString IssueTicket(Call& call, const QString& player);
/// The ticket's player. Refuses a ticket that is unknown or has expired, and a banned player.
QString Authenticate(const Call& call, const QString& ticket);

} // namespace zarn::server
