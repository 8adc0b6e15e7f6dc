/*
 * Adapts the general table list to two-player tables. It filters the rooms, sends passwords on
 * with the entry and, for players with the password power, fills the panel with the password that
 * the room service reveals.
 */
#include "duel/lobby/briscola_tavoli_manager.h"

#include "duel/lobby/briscola_crea_tavolo_manager.h"

namespace zarn {

void BriscolaTavoliManager::Start()
{
    core.selection.Variante = VarianteGioco::Briscola;
    Listen(lobby.rooms, &RoomClient::PasswordRevealed, [this](const QString& room, const QString& password) {
        // The answer comes later, when the panel may be closed or show another room, so it is used
        // only if both still match. The base method is called directly, since the override would
        // ask for the password again.
        if (PasswordPanel() && room == Stanza().info.name)
            TableList::ShowPasswordPanel(password);
    });
    ListaTavoliManager::Start();
}

void BriscolaTavoliManager::OnClickCreaTavolo()
{
    if (const ModalitaModel* mode = lobby.CurrentMode())
        navigator.Open<BriscolaCreaTavoloManager>({*mode});
}

void BriscolaTavoliManager::OnClickEntraButtonPassword(const QString& password)
{
    OnCloseInputPanel();
    OnEntra(password);
}

bool BriscolaTavoliManager::Lists(const ListedRoom& room) const
{
    // A hidden table is listed with one of its two seats taken and disappears once both are.
    return ListaTavoliManager::Lists(room) && room.info.maxPlayers == 2 &&
           !(room.settings.Impostazioni.Nascosto && room.info.IsFull());
}

void BriscolaTavoliManager::ShowPasswordPanel(const QString& password)
{
    TableList::ShowPasswordPanel(password);
    if (core.player.Poteri.Password)
        lobby.rooms.AskPassword(Stanza().info.name);
}

bool BriscolaTavoliManager::GettoniSufficienti(const ZarnRoomProperty& table) const
{
    // Unlike a five-player table, this one does not ask for the deposit at the door.
    ZarnRoomProperty asked = table;
    // Only the copy loses its deposit; BriscolaEntry still takes it together with the fee.
    asked.Impostazioni.CauzioneGemme = 0;
    return GettoniSufficientiByRoom(core, asked);
}

} // namespace zarn
