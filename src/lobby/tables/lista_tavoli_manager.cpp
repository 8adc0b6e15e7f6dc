/*
 * Shows the tables of the selected variant under one tab for each mode. On opening it makes sure
 * of the right server, then chooses the remembered tab through the same path as a click, so the
 * entry check applies there too. An accepted tab becomes the current selection, and that in turn
 * filters the rooms.
 */
#include "lobby/tables/lista_tavoli_manager.h"

#include "lobby/choice/mode_rows.h"
#include "lobby/tables/crea_tavolo_manager.h"
#include "lobby/tables/table_rules.h"

namespace zarn {

void ListaTavoliManager::Start()
{
    // A player who comes back from a public table is still in the lobby that those share.
    lobby.connection.EnsureConnectedTo(core.selection.Variante);
    // Until a tab is accepted no mode is selected, and Lists() then admits no room.
    core.selection.Modalita = ModalitaGioco::Null;
    Embed(ActionsSlot);
    TableList::Start();

    const std::vector<ModeRow> tabs = ModeRows(lobby);
    const auto last = std::ranges::find(tabs, lobby.lastModalita, &ModeRow::Modalita);
    if (!tabs.empty())
        OnClickTab(NameOf((last == tabs.end() ? tabs.front() : *last).Modalita));
}

void ListaTavoliManager::OnClickTab(const QString& modalita)
{
    const auto mode = EnumNamed<ModalitaGioco>(modalita);
    // An unknown name or a refused entry leaves the earlier tab and its tables as they were.
    if (!mode || !ConsentiIngresso(core, this, *mode))
        return;
    lobby.lastModalita = core.selection.Modalita = *mode;
    AggiornaListaTavoliView();
    emit changed();
}

void ListaTavoliManager::OnClikInfo()
{
    ShowInfoModalita(core, Modalita());
}

void ListaTavoliManager::OnClickCreaTavolo()
{
    // Without a record for the current mode there is nothing to build a table from, so the click
    // does nothing.
    if (const ModalitaModel* mode = lobby.CurrentMode())
        navigator.Open<CreaTavoloManager>({core.selection.Variante, *mode});
}

void ListaTavoliManager::AggiornaListaTavoliView()
{
    tabs_.Assign(ModeRows(lobby));
    TableList::AggiornaListaTavoliView();
}

bool ListaTavoliManager::Lists(const ListedRoom& room) const
{
    return IsOfSelection(room.settings, core.selection) && room.settings.Modalita == core.selection.Modalita &&
           room.settings.Modalita != ModalitaGioco::Null;
}

} // namespace zarn
