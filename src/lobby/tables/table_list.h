#pragma once

#include "lobby/lobby.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// Whether the stored amounts let the player sit at the table; when not, and `withMessage` is set, he is told which
/// currency he lacks.
bool GettoniSufficientiByRoom(Core& core, const ZarnRoomProperty& table, bool withMessage = true);

/// What every list of tables does: it shows the lobby's rooms that a subclass picks, fullest first, and takes the
/// player through the checks into one of them and on to the waiting room.
class TableList : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* tables READ Tables CONSTANT)
    Q_PROPERTY(bool inLobby READ InLobby NOTIFY changed)
    Q_PROPERTY(bool passwordPanel READ PasswordPanel NOTIFY changed)
    /// What the panel's field is filled with.
    Q_PROPERTY(QString knownPassword MEMBER knownPassword_ NOTIFY changed)

public:
    explicit TableList(Lobby& lobby) : Screen(lobby.core.navigator), lobby(lobby), core(lobby.core) {}

    RowModel* Tables() { return &tables_; }
    bool InLobby() const { return lobby.rooms.InLobby(); }
    bool PasswordPanel() const { return passwordPanel_; }

    Q_INVOKABLE void OnClickEntra(const QString& idTavolo);
    Q_INVOKABLE void OnClickInfo(const QString& idTavolo);
    Q_INVOKABLE void OnClickInfoPosta(const QString& idTavolo);
    Q_INVOKABLE virtual void OnClickEntraButtonPassword(const QString& password);
    Q_INVOKABLE void OnCloseInputPanel();
    void Back() final;

protected:
    void Start() override;
    virtual void AggiornaListaTavoliView();

    virtual bool Lists(const ListedRoom& room) const = 0;
    virtual QString PreviousScene() const = 0;
    virtual void ShowPasswordPanel(const QString& knownPassword);
    /// When not, the player is told.
    virtual bool GettoniSufficienti(const ZarnRoomProperty& table) const
    {
        return GettoniSufficientiByRoom(core, table);
    }
    /// Whether the player leaves the table again when he finds there somebody whom he has blocked.
    virtual bool UsesBlackList(const ZarnRoomProperty& table) const;

    const ListedRoom& Stanza() const { return stanza_; }
    /// `password` is for a table whose password the room service keeps.
    void OnEntra(const QString& password = {});

    Lobby& lobby;
    Core& core;

private:
    bool MayEnter(const ListedRoom& room) const;
    void OnJoinedRoom();

    RowModel tables_{this, "IdTavolo"};
    /// The room being entered, as it was listed at the press.
    ListedRoom stanza_;
    bool passwordPanel_ = false;
    QString knownPassword_;
    /// The room whose password a moderator has asked the service for.
    QString revealing_;
};

} // namespace zarn
