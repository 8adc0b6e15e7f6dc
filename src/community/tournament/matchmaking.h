#pragma once

#include "lobby/lobby.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// Seats the player at any open table of the selected variant and mode, or at a new one, and starts the match once
/// five active players are there. Both tournaments use it.
class Matchmaking : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QString variante READ VarianteName CONSTANT)
    Q_PROPERTY(bool team READ Team CONSTANT)
    Q_PROPERTY(QString giocatori READ Giocatori NOTIFY changed)
    Q_PROPERTY(zarn::RowModel* seats READ Seats CONSTANT)
    Q_PROPERTY(bool seated READ Seated NOTIFY changed)
    Q_PROPERTY(bool closable READ Closable NOTIFY changed)

public:
    explicit Matchmaking(Lobby& lobby) : Screen(lobby.core.navigator), lobby(lobby), core(lobby.core) {}

    QString VarianteName() const { return NameOf(core.selection.Variante); }
    bool Team() const { return core.selection.Modalita == ModalitaGioco::TorneoTeam; }
    QString Giocatori() const;
    RowModel* Seats() { return &seats_; }
    bool Seated() const { return lobby.rooms.InRoom(); }
    virtual bool Closable() const { return true; }

protected:
    void Start() override;
    void Search();

    /// Completes the options of a table that this player would create.
    virtual void SetTableOptions(OpzioniTavoloModel& options) const = 0;
    virtual bool KeepsBlockedPlayersApart() const = 0;
    virtual void CreaPlayerProperty() { lobby.connection.CreaPlayerProperty(); }
    virtual void OnPlayersChanged();

    Lobby& lobby;
    Core& core;

private:
    RoomOptions NewRoom() const;
    void OnJoinedRoom();
    void OnPlayerEntered(const RoomPlayer& player);
    void OnEvent(const RoomEvent& event);

    RowModel seats_{this};
};

/// The individual tournament's search, on a connection of its own.
class RandomRoomManager : public Matchmaking {
    Q_OBJECT

public:
    static constexpr char Path[] = "Torneo/RandomRoom";

    using Matchmaking::Matchmaking;

    void Back() override;

private:
    void Start() override;
    void SetTableOptions(OpzioniTavoloModel& options) const override;
    bool KeepsBlockedPlayersApart() const override { return true; }
};

/// The teams at a table, one for each player, kept as JSON in the room property PlayersInRoom.
struct TeamInfoList {
    std::vector<InfoTeamInRoom> Players;
};
BOOST_DESCRIBE_STRUCT(TeamInfoList, (), (Players))

/// The team tournament's search, from the lobby in which the table list already is.
class RandomRoomTeam : public Matchmaking {
    Q_OBJECT

public:
    static constexpr char Path[] = "TorneoTeam/RandomRoom";

    using Matchmaking::Matchmaking;

    bool Closable() const override { return Seated(); }
    void Back() override;

private:
    void Start() override;
    void SetTableOptions(OpzioniTavoloModel& options) const override;
    bool KeepsBlockedPlayersApart() const override;
    void CreaPlayerProperty() override;
    void OnPlayersChanged() override;

    bool joined_ = false;
};

} // namespace zarn
