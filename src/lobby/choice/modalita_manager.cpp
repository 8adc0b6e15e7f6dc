/*
 * Shows the current variant's modes with their table counts and takes the chosen one to its
 * tables. The rows are rebuilt on each change of the room list, and a lost connection leads back
 * to the menu.
 */
#include "lobby/choice/modalita_manager.h"

#include "lobby/choice/mode_rows.h"

namespace zarn {

void ModalitaManager::Start()
{
    // A mode left from an earlier visit would otherwise stay selected.
    lobby_.core.selection.Modalita = ModalitaGioco::Null;
    Embed("Modalita/Actions");
    const auto refresh = [this] { modes_.Assign(ModeRows(lobby_)); };
    refresh();
    Listen(lobby_.connection, &ConnectManager::roomListChanged, refresh);
    Listen(lobby_.rooms, &RoomClient::Disconnected, [this] { navigator.LoadScene("Menu"); });
}

void ModalitaManager::OnClickModalita(const QString& modalita)
{
    const auto mode = EnumNamed<ModalitaGioco>(modalita);
    // An unknown name is ignored. For a refused mode ConsentiIngresso has already opened its own
    // dialog.
    if (!mode || !ConsentiIngresso(lobby_.core, this, *mode))
        return;
    lobby_.core.sounds.PlayIn();
    lobby_.lastModalita = lobby_.core.selection.Modalita = *mode;
    navigator.LoadScene("Tavoli");
}

void ModalitaManager::OnClikInfo(const QString& modalita)
{
    ShowInfoModalita(lobby_.core, modalita);
}

} // namespace zarn
