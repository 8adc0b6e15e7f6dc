#pragma once

#include "community/boards/board_loader.h"
#include "server/backend/accounts.h"
#include "server/boards/leaderboards.h"
#include "support/client/world.h"

namespace zarn::test {

/// Accounts with a name and an avatar and no client.
inline QStringList AddRivals(World& world, int count)
{
    const QStringList names{"WGianfrancesco", "Lucia", "ReDiDenari", "Ornella", "Peppe", "AssoDiCoppe", "Mirella"};
    const QStringList avatars = QDir(ShareFolder().filePath("www/ZARN/Avatar")).entryList(QDir::Files, QDir::Name);
    QStringList ids;
    world.server.Get().Transact([&](server::Call& call) {
        for (int number = 0; number < count; ++number) {
            ids.append(server::CreatePlayer(call));
            call.db.Run("UPDATE players SET display_name = ?, avatar = ? WHERE id = ?",
                        names[number % names.size()] + QString::number(number),
                        ToJson(AvatarImageUrl{.Player = avatars[number % avatars.size()]}), ids.back());
        }
    });
    return ids;
}

/// Puts the players on a board in this order, the first with `best` and each `step` below the one before.
inline void Rank(World& world, const QString& board, const QStringList& players, int best, int step)
{
    world.server.Get().Transact([&](server::Call& call) {
        for (const QString& player : players)
            SetScore(call, board, player, std::exchange(best, best - step));
    });
}

/// One field of each row of the board that the client has in front.
template <class Field>
std::vector<Field> Column(const Client& client, Field BoardRow::*field)
{
    std::vector<Field> values;
    for (const BoardRow& row : dynamic_cast<BoardScreen&>(*client->navigator.Front()).Board()->Rows())
        values.push_back(row.*field);
    return values;
}

} // namespace zarn::test
