/*
 * Carries a create-table dialog from the chosen kind of table to the subclass's CreaTavolo. A
 * private table takes two steps, with the drawn password shown in between, while one for friends
 * is asked for at once.
 */
#include "lobby/tables/table_creation.h"

#include "lobby/tables/table_rules.h"

namespace zarn {

TableCreation::TableCreation(Lobby& lobby, ModalitaModel mode)
    : Screen(lobby.core.navigator), lobby(lobby), mode(std::move(mode))
{}

void TableCreation::Start()
{
    const auto stopWaiting = [this] { SetBusy(false); };
    Listen(lobby.rooms, &RoomClient::CreateRoomFailed, stopWaiting);
    Listen(lobby.rooms, &RoomClient::Disconnected, stopWaiting);
}

void TableCreation::OnClickCreaTavoloAmici()
{
    // A friends-only table needs no password: one drawn before is dropped.
    password_.clear();
    emit changed();
    CreaTavolo({}, true);
}

void TableCreation::OnClickCreaTavoloPrivato()
{
    // Drawn before the panel opens, so that the one change signal announces both.
    password_ = NewTablePassword(lobby.core.platform.secureRandom);
    ShowPasswordPanel(true);
}

void TableCreation::OnClickConfermaPassword()
{
    ShowPasswordPanel(false);
    CreaTavolo(password_, false);
}

void TableCreation::ShowPasswordPanel(bool shown)
{
    passwordPanel_ = shown;
    emit changed();
}

} // namespace zarn
