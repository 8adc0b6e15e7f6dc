#pragma once

#include "server/common/call.h"
#include "server/rooms/game_referee.h"

namespace zarn::server {

/// Keeps the record of every refereed game in the database, where the backend and the web API look it up.
class GameBook final : public GameLedger, public GameRecorder {
public:
    explicit GameBook(Services& services) : services_(services) {}

    std::vector<GameRecord> GamesOf(const QString& player, const QString& table) const override;
    std::vector<GameRecord> GamesOf(const QString& player, const QString& table, int idMatch) const override;
    std::vector<GameRecord> GamesEndedSince(const QString& player, const QDateTime& since) const override;
    std::optional<GameRecord> Game(const QString& table, int game) const override;

    void Dealt(const GameRecord& game) override;
    void Relayed(const GameRecord& game, int number, int seat, const RoomEvent& event) override;
    void Paid(const GameRecord& game) override;
    void Progressed(const GameRecord& game) override;
    void Ended(const GameRecord& game) override;

    /// At start-up: each game that the last run left running ends as Interrupted, once, and old records go.
    void CloseInterrupted(Call& call);

    /// The events that the room relayed for a game, in order: seat, code and payload.
    std::vector<std::tuple<int, int, QString>> EventsOf(const QString& table, int game) const;

private:
    std::vector<GameRecord> Read(const std::vector<std::pair<QString, int>>& keys) const;
    void Store(Call& call, const GameRecord& game);

    Services& services_;
};

} // namespace zarn::server
