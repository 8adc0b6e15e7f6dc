#pragma once

// The ranked statistics. A board that has a period starts afresh with each one: its version is the number of the
// period's first day, so it follows from the date and nothing has to happen at midnight for it to change.

#include "platform/wire/leaderboard_messages.h"
#include "server/boards/periods.h"
#include "server/common/call.h"

namespace zarn::server {

enum class BoardKind { Plain, Chips, Tournament, Teams };

struct Board {
    /// None for a board that never starts afresh.
    std::optional<Period> period;
    // What its prizes are for.
    BoardKind kind = BoardKind::Plain;
    VarianteGioco variante = VarianteGioco::Null;
    ModalitaGioco modalita = ModalitaGioco::Null;
};

/// Refuses a name that is no board's.
const Board& BoardNamed(const QString& name);

// These work on the current version. Of two players with one value, he who reached it first is ahead.
std::optional<int> ScoreOf(const Call& call, const QString& board, const QString& player);
void SetScore(Call& call, const QString& board, const QString& player, int value);
/// On the version of the period that holds `day`, which may have ended.
void SetScoreOn(Call& call, const QString& board, const QString& player, int value, QDate day);
void AddScore(Call& call, const QString& board, const QString& player, qint64 change);
void RemoveScore(Call& call, const QString& board, const QString& player);

struct EndedBoard {
    QString name;
    int version = 0;
};
BOOST_DESCRIBE_STRUCT(EndedBoard, (), (name, version))

/// The versions whose period is over, a while after its last midnight so that the games begun before it count. Each is
/// given once, however long ago it ended.
std::vector<EndedBoard> TakeEndedBoards(Call& call);

/// At most `count` entries, from position `first`.
std::vector<LeaderboardEntry> Standings(Database& db, const QString& board, int version, int first, int count);

} // namespace zarn::server
