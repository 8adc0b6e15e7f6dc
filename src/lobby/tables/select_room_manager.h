#pragma once

#include "lobby/lobby.h"
#include "platform/ui/row_model.h"

namespace zarn {

/// Who sits at a listed table.
class SelectRoomManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(zarn::RowModel* players READ Players CONSTANT)

public:
    static constexpr char Path[] = "SelectRoom";
    struct Arguments {
        QString idTavolo;
    };

    SelectRoomManager(Lobby& lobby, Arguments arguments);

    RowModel* Players() { return &players_; }

    Q_INVOKABLE void OnClickAggiungiAmico(int index);
    Q_INVOKABLE void OnClickBlackList(int index);

protected:
    void Start() override;

private:
    void Show();

    Lobby& lobby_;
    QString idTavolo_;
    std::vector<UserInfoDB> listaDB_;
    std::set<QString> asked_;
    RowModel players_{this};
};

/// The questions that every player card asks. `onSent` runs when the player has confirmed the request.
void AskFriendship(Core& core, const Owner* asker, const PlayerRef& player, Action onSent = {});
void AskBlock(Core& core, const Owner* asker, const PlayerRef& player);

} // namespace zarn
