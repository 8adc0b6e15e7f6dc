/*
 * Leads into the public tables and lists them by variant. The first screen sets the selection,
 * connects, and changes scene only when the lobby has been joined. The second shows one variant at
 * a time but counts the tables of them all, using the base class for the rows and for entering.
 * IsPublic decides both what is counted and what is listed, so the two agree on which tables are
 * open to this player.
 */
#include "lobby/tables/tavoli_pubblici_manager.h"

#include "lobby/choice/mode_rows.h"
#include "lobby/tables/crea_tavolo_libero_manager.h"
#include "lobby/tables/table_rules.h"

namespace zarn {
namespace {

struct VariantRow {
    VarianteGioco Variante = VarianteGioco::Null;
    int Liberi = 0;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(VariantRow, (), (Variante, Liberi, Count))

/// Tournaments and reserved modes have gates of their own, which the public list must not get round.
bool IsPublic(const Core& core, const ZarnRoomProperty& table)
{
    // A mode that can't be found makes the table not public, as its limits are then unknown.
    const ModalitaModel* mode = core.title.FindMode(table.Variante, table.Modalita);
    return IsPlayable(table) && mode && !mode->IsTorneo && (!mode->Premium || core.player.Account.Premium());
}

} // namespace

void ModalitaChipsManager::Start()
{
    Listen(lobby_.rooms, &RoomClient::Disconnected, [this] { SetBusy(false); });
    Listen(lobby_.rooms, &RoomClient::JoinedLobby, [this] { navigator.LoadScene("TavoliPubblici"); });
}

void ModalitaChipsManager::OnClickPubblica()
{
    BriscolaManager& selection = lobby_.core.selection;
    selection.IsTorneo = false;
    selection.TipoTavolo = EnumSessione::Chips;
    selection.Variante = FivePlayerVariants.front();
    const std::vector<ModeRow> modes = ModeRows(lobby_);
    const bool verified = lobby_.core.player.Account.Premium();
    // Picks the first mode that this account may play: a premium one is passed over unless the
    // account is premium too. With none left, the selection holds Null.
    const auto mode = std::ranges::find_if(modes, [verified](const ModeRow& row) { return verified || !row.Premium; });
    selection.Modalita = mode == modes.end() ? ModalitaGioco::Null : mode->Modalita;

    lobby_.core.sounds.PlayIn();
    // Stays set until the connection drops or JoinedLobby changes the scene.
    SetBusy(true);
    lobby_.connection.ConnectTo(selection.Variante);
}

void TavoliPubbliciManager::Start()
{
    // Needed for the busy state that the create dialog sets through its callback; the base class
    // covers joins and lost connections.
    Listen(lobby.rooms, &RoomClient::CreateRoomFailed, [this] { SetBusy(false); });
    TableList::Start();
}

void TavoliPubbliciManager::OnClickItem(int index)
{
    // An index outside the tabs is moved to the nearest one, so -1 shows the first.
    shown_ = FivePlayerVariants.at(std::clamp(index, 0, int(FivePlayerVariants.size()) - 1));
    AggiornaListaTavoliView();
    emit changed();
}

void TavoliPubbliciManager::OnAddTavoloButton()
{
    navigator.Open<CreaTavoloLiberoManager>({shown_, Owned([this] { SetBusy(true); })});
}

void TavoliPubbliciManager::AggiornaListaTavoliView()
{
    std::vector<VariantRow> rows;
    for (const VarianteGioco variante : FivePlayerVariants)
        rows.push_back({variante});
    for (const auto& [name, room] : lobby.connection.CachedRoomList()) {
        if (!IsPublic(core, room.settings))
            continue;
        // The variant's number is used as its row, so the five-player variants must be numbered
        // from 0 in the order of FivePlayerVariants. IsPublic has already turned away other
        // variants.
        VariantRow& row = rows.at(std::size_t(room.settings.Variante));
        ++row.Count;
        row.Liberi += room.info.IsFull() ? 0 : 1;
    }
    variants_.Assign(rows);
    TableList::AggiornaListaTavoliView();
}

bool TavoliPubbliciManager::Lists(const ListedRoom& room) const
{
    const ZarnRoomProperty& table = room.settings;
    // A full table is still listed when it matches both the variant and the mode of the current
    // selection.
    const bool ofSelection = table.Variante == core.selection.Variante && table.Modalita == core.selection.Modalita;
    return table.Variante == shown_ && IsPublic(core, table) && (!room.info.IsFull() || ofSelection);
}

} // namespace zarn
