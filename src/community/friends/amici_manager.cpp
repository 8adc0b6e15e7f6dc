/*
 * Shows the player's friends and carries out what is done on each row: switching visibility,
 * removal and the invitation to a team. Reload copies the player's list into rows_, and the row
 * handlers look a friend up there through Find. Changes reach the screen only when rows_ is
 * assigned to listaAmici_ again, so each edit of rows_ is followed by that step.
 */
#include "community/friends/amici_manager.h"

#include "core/records/team_records.h"

namespace zarn {

void AmiciManager::Start()
{
    // The list already in memory fills the screen at once; if the load below fails, these rows
    // stay.
    Reload();
    // MayInvite depends on the player's team, so its property has to be announced again when the
    // player's data change.
    Listen(core_.player, &PlayerData::changed, [this] { emit changed(); });
    // A request that this player sent may have been accepted since the list was read.
    core_.web.LoadAmici().Then(this, [this](bool loaded) {
        if (loaded)
            Reload();
    });
}

bool AmiciManager::MayInvite() const
{
    const TeamDataModel& team = core_.player.Team;
    return team.IsFondatore && team.Approvato && !team.Respinto && !team.Bloccato;
}

void AmiciManager::Back()
{
    // With no variant selected there is no mode screen to return to.
    navigator.LoadScene(core_.selection.Variante == VarianteGioco::Null ? "Menu" : "Modalita");
}

void AmiciManager::OnchangeVisibile(const QString& playFabId, bool visibile)
{
    AmicoDataModel* amico = Find(playFabId);
    if (!amico)
        return;
    // The row changes at once, without waiting for the server's answer.
    amico->Visibile = visibile;
    listaAmici_.Assign(rows_);
    core_.web.UpdateAmicoVisibile(playFabId, visibile);
}

void AmiciManager::OnClick(const QString& playFabId)
{
    if (const AmicoDataModel* amico = Find(playFabId)) {
        // The id is captured by value because the answer to the dialog comes after this call has
        // returned and its reference may be gone.
        core_.dialogs.Confirm("Conferma Eliminazione", "Sei sicuro di voler eliminare\n" + amico->DisplayName + "?",
                              this,
                              [this, playFabId] { RemoveRowAfter(core_.web.EliminaAmico(playFabId), playFabId); });
    }
}

void AmiciManager::OnDelete(const QString& playFabId)
{
    const RunFunction call{"RimuoviAmico", {{"FriendPlayFabId", WriteJson(playFabId)}}};
    // The backend's result is reduced to success or failure, the form that RemoveRowAfter shares
    // with the removal in OnClick.
    RemoveRowAfter(core_.backend.Call(call).Then(this, [](const auto& result) { return bool(result); }), playFabId);
}

void AmiciManager::OnClickRichiesta(const QString& playFabId)
{
    const AmicoDataModel* amico = Find(playFabId);
    if (!amico)
        return;
    const Form form{{"FONDATORE_PLAYFABID", core_.player.Id()},
                    {"FONDATORE_DISPLAYNAME", core_.player.DisplayName},
                    {"PLAYER_PLAYFABID", playFabId},
                    {"PLAYER_DISPLAYNAME", amico->DisplayName}};
    core_.web.Post(core_.web.Urls().Team + "AddRichiesta.php", form).Then(this, [this](const HttpResponse& response) {
        // An unreadable answer or any other outcome shows no message.
        const auto outcome = ReadInt(response);
        if (outcome == int(InvitationOutcome::AlreadySent))
            core_.dialogs.Toast("RICHIESTA GIÀ INVIATA", 2);
        else if (outcome == int(InvitationOutcome::HasTeam))
            core_.dialogs.Toast("IL GIOCATORE HA GIÀ UN TEAM", 2);
        else if (outcome == int(InvitationOutcome::Sent))
            core_.dialogs.Toast("RICHIESTA INVIATA", 2);
    });
}

void AmiciManager::Reload()
{
    rows_ = core_.player.Amici;
    listaAmici_.Assign(rows_);
}

void AmiciManager::SetVisibileAll(bool visibile)
{
    SetBusy(true);
    const Form form{{"PLAYFABID", core_.player.Id()}, {"VISIBILE", visibile}};
    core_.web.Post(core_.web.Urls().Amici + "UpdateVisibileAll.php", form)
        .Then(this, [this](const HttpResponse& response) {
            // The rows still hold the old switches here; they change only once the list has been
            // loaded again.
            SetBusy(false);
            if (!response.Ok())
                return;
            core_.web.LoadAmici().Then(this, [this](bool loaded) {
                if (loaded)
                    Reload();
            });
        });
}

void AmiciManager::RemoveRowAfter(const Future<bool>& removal, const QString& playFabId)
{
    SetBusy(true);
    removal.Then(this, [this, playFabId](bool removed) {
        SetBusy(false);
        // The row is sought by id only now, since a reload may have replaced rows_ while the
        // removal was running. A failed removal erases nothing.
        std::erase_if(rows_, [&](const AmicoDataModel& amico) { return removed && amico.PlayFabId == playFabId; });
        listaAmici_.Assign(rows_);
    });
}

AmicoDataModel* AmiciManager::Find(const QString& playFabId)
{
    const auto found = std::ranges::find(rows_, playFabId, &AmicoDataModel::PlayFabId);
    // The pointer leads into rows_ and holds only until the next Reload or erasure; callers must
    // not keep it for a later answer.
    return found == rows_.end() ? nullptr : &*found;
}

} // namespace zarn
