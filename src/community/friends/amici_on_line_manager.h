#pragma once

#include "lobby/lobby.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// The friends who are connected and let the player see them, each with his table if the lobby lists it.
class AmiciOnLineManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* listaAmici READ ListaAmici CONSTANT)

public:
    static constexpr char Path[] = "AmiciOnLine/PopUpAmiciOnLine";

    explicit AmiciOnLineManager(Lobby& lobby) : Screen(lobby.core.navigator), lobby_(lobby) {}

    RowModel* ListaAmici() { return &listaAmici_; }

protected:
    void Start() override;

private:
    void AskPresence();
    void OnFriendListUpdate(const std::vector<FriendPresence>& entries);

    Lobby& lobby_;
    std::vector<AmicoDataModel> friends_;
    std::map<QString, FriendPresence> presence_;
    RowModel listaAmici_{this, "PlayFabId"};
};

/// Opens that popup from a table list.
class AmiciOnLineButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    using Screen::Screen;

    Q_INVOKABLE void OnClickAmiciOnLine() { navigator.Open<AmiciOnLineManager>(); }
};

} // namespace zarn
