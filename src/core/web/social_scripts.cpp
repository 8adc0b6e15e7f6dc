// The web API's scripts of friends, teams, reports and the chat log.

#include "core/core.h"
#include "core/records/dates.h"

namespace zarn {
namespace {

// One side of a friend request as JSON text, which InviaRichiestaAmicizia puts into a single form
// field.
QString RequestParty(const PlayerRef& player, const AvatarImageUrl& avatar)
{
    return ToJson(PlayerAmicoDataModel{player.PlayFabId, player.DisplayName, avatar});
}

// Takes the caller's fields by value and appends the four that name the reporter and the reported
// player, so the caller's own form stays as it was.
Form ReportParties(const PlayerRef& segnalante, const PlayerRef& segnalato, Form fields)
{
    fields.insert(fields.end(), {{"SEGNALANTE_PLAYFABID", segnalante.PlayFabId},
                                 {"SEGNALANTE_DISPLAYNAME", segnalante.DisplayName},
                                 {"SEGNALATO_PLAYFABID", segnalato.PlayFabId},
                                 {"SEGNALATO_DISPLAYNAME", segnalato.DisplayName}});
    return fields;
}

/// True when every one of the requests has succeeded.
Future<bool> AllSucceed(const Owner* owner, const std::vector<Future<bool>>& requests)
{
    const Future<bool> all;
    // The callbacks share this count of requests still to succeed. With three requests, two
    // successes bring it from 3 to 1 and the third to 0, which resolves true. A failure resolves
    // false at once and does not lower the count, so it can no longer reach 0.
    const auto pending = std::make_shared<std::size_t>(requests.size());
    // With no requests no callback would ever run, so the answer has to be given here.
    if (requests.empty())
        all.Resolve(true);
    for (const Future<bool>& request : requests) {
        request.Then(owner, [all, pending](bool succeeded) {
            if (!succeeded || --*pending == 0)
                all.Resolve(succeeded);
        });
    }
    return all;
}

} // namespace

// Writes one direction only: the friend is entered under the player. AccettaAmico calls it twice,
// with the sides swapped, for a mutual friendship.
Future<bool> BackEndManager::AddAmico(const PlayerRef& player, const PlayerRef& amico)
{
    return Succeeds(Post(Urls().Amici + "AddAmico.php", {{"PLAYFABID", player.PlayFabId},
                                                         {"DISPLAYNAME", player.DisplayName},
                                                         {"FRIEND_PLAYFABID", amico.PlayFabId},
                                                         {"FRIEND_DISPLAYNAME", amico.DisplayName}}));
}

Future<bool> BackEndManager::AccettaAmico(const PlayerRef& amico)
{
    // Both posts start together and neither is undone if the other fails, so a false answer can
    // leave one direction written.
    return AllSucceed(this, {AddAmico(core_.player.Ref(), amico), AddAmico(amico, core_.player.Ref())});
}

Future<bool> BackEndManager::InviaRichiestaAmicizia(const PlayerRef& destinatario, const AvatarImageUrl& avatar)
{
    // With this power the friend is added directly, without a request and only on the player's own
    // side. The future returned here is never resolved, so a caller's continuation does not run.
    if (core_.player.Poteri.Amici) {
        AddAmico(core_.player.Ref(), destinatario);
        return {};
    }
    const Form form{{"MITTENTE_PLAYFABID", core_.player.Id()},
                    {"DESTINATARIO_PLAYFABID", destinatario.PlayFabId},
                    {"MITTENTE", RequestParty(core_.player.Ref(), core_.player.avatarImageUrl)},
                    {"DESTINATARIO", RequestParty(destinatario, avatar)}};
    return Post(Urls().Amici + "InviaRichiestaAmicizia.php", form).Then(this, [this](const HttpResponse& response) {
        // An empty body means that the request is new, any text that it had been sent before. Both
        // count as success; a failed response shows no toast here.
        if (response.Ok())
            core_.dialogs.Toast(response.body.isEmpty() ? "RICHIESTA INVIATA" : "RICHIESTA GIA INVIATA", 2);
        return response.Ok();
    });
}

Future<bool> BackEndManager::UpdateAmicoVisibile(const QString& friendPlayFabId, bool visibile)
{
    const Form form{{"PLAYFABID", core_.player.Id()}, {"FRIEND_PLAYFABID", friendPlayFabId}, {"VISIBILE", visibile}};
    return Succeeds(Post(Urls().Amici + "UpdateVisibile.php", form));
}

Future<bool> BackEndManager::EliminaAmico(const QString& friendPlayFabId)
{
    const Form query{{"PLAYFABID", core_.player.Id()}, {"FRIEND_PLAYFABID", friendPlayFabId}};
    return Succeeds(Send(DeleteRequest(Urls().Amici + "DeleteAmico.php", query)));
}

Future<bool> BackEndManager::LoadAmici()
{
    return Get(Urls().Amici + "GetListaAmici.php", {{"PLAYFABID", core_.player.Id()}})
        .Then(this, [this](const HttpResponse& response) {
            const auto amici = ReadRows<AmicoDataModel>(response);
            // An answer that cannot be read leaves the list in memory untouched and signals
            // nothing.
            if (amici) {
                core_.player.Amici = *amici;
                emit core_.player.changed();
            }
            return amici.has_value();
        });
}

// Writes each friendship in both directions to the web API. The list is taken by value because the
// coroutine goes on after its caller has moved on, and a reference could dangle across the waits.
Step BackEndManager::FillAmicoDb(std::vector<PlayerProfile> friends)
{
    std::vector<Future<bool>> written;
    for (const PlayerProfile& amico : friends) {
        written.push_back(AccettaAmico({amico.PlayFabId, amico.DisplayName}));
        // Spaces the requests out without waiting for their answers: three friends make six posts,
        // started in pairs over about three seconds.
        co_await Seconds(1);
    }
    // After a failure the next sign-in moves the list again.
    AllSucceed(this, written).Then(this, [this](bool moved) {
        if (!moved)
            return;
        // The flag is set before AggiornaImpostazioni is called, so that the call finds it set.
        // LoadAmici then reads back the list that the server now holds.
        core_.player.Impostazioni.NewFriendsMetod = true;
        core_.cloud.AggiornaImpostazioni();
        LoadAmici();
    });
}

Future<LoadOutcome> BackEndManager::GetMyTeam()
{
    return Get(Urls().Team + "GetMyTeam.php", {{"PLAYFABID", core_.player.Id()}})
        .Then(this, [this](const HttpResponse& response) {
            const auto team = ReadRow<TeamDataModel>(response);
            // Having no team is told apart from a failed request. In both cases the team already
            // in memory stays.
            if (!team)
                return IsNoRecord(response) ? LoadOutcome::NoRecord : LoadOutcome::Failed;
            core_.player.Team = *team;
            // The team's picture is named after its founder: the id ABC gives TEAM_ABC.
            core_.player.avatarImageUrl.Team = "TEAM_" + team->Fondatore_PlayFabId;
            emit core_.player.changed();
            return LoadOutcome::Loaded;
        });
}

Future<bool> BackEndManager::CountRichieste()
{
    return Get(Urls().Team + "CountRichieste.php", {{"PLAYER_PLAYFABID", core_.player.Id()}})
        .Then(this, [this](const HttpResponse& response) {
            const auto count = ReadInt(response);
            // This tests whether a number was read, not its value, so a count of 0 is stored and
            // answers true.
            if (count) {
                core_.player.CountRichiesteTeam = *count;
                emit core_.player.changed();
            }
            return count.has_value();
        });
}

Future<bool> BackEndManager::CoutSegnalazioni()
{
    // The callback below may use this reference after the function has returned, because it refers
    // to the member of core_ and not to a local object.
    PlayerData& player = core_.player;
    // The list and the count are emptied before the request, so they stay empty while it runs and
    // if it fails. Chat.Sospesa is not reset here: an earlier suspension holds until a readable
    // answer replaces it.
    player.Segnalazioni.clear();
    player.CountSegnalazioniAttive = 0;
    emit player.changed();

    return Post(Urls().SegnalazioniUrl + "GetSegnalazioni.php", {{"PLAYFABID", player.Id()}})
        .Then(this, [this, &player](const HttpResponse& response) {
            const auto reports = ReadRows<SegnalazioniDataModel>(response);
            if (!reports)
                return false;
            const auto isActive = [today = core_.serverTime.Today()](const SegnalazioniDataModel& report) {
                // A date that cannot be parsed is taken as today, which makes the difference 0 and
                // the report inactive. Today is read once, so all the reports are measured against
                // the same day.
                return GetDifference(today, ParseAnyDate(report.DataSblocco).value_or(today)) > 0;
            };
            player.Segnalazioni = *reports;
            player.CountSegnalazioniAttive = int(std::ranges::count_if(*reports, isActive));
            // A single active report is enough to suspend the chat; with none left, the same line
            // lifts the suspension.
            player.Chat.Sospesa = player.CountSegnalazioniAttive > 0;
            emit player.changed();
            return true;
        });
}

void BackEndManager::SegnalaGiocatore(const QString& idTavolo, int idMatch, const PlayerRef& segnalato,
                                      const QString& chat)
{
    // A chat of nothing but known words and numbers ends here without a request or a message to
    // the player.
    if (core_.dictionary.IsChatPulita(chat))
        return;
    const Form form =
        ReportParties(core_.player.Ref(), segnalato, {{"ID_TAVOLO", idTavolo}, {"ID_MATCH", idMatch}, {"CHAT", chat}});
    // ToastIfFailed deals with the failure, so only success is announced here.
    ToastIfFailed(Post(Urls().SegnalazioniUrl + "AddSegnalazione.php", form)).Then(this, [this](bool sent) {
        if (sent)
            core_.dialogs.Toast("SEGNALAZIONE INVIATA", 3);
    });
}

void BackEndManager::SegnalaAbuso91(const QString& idTavolo, const ZarnRoomProperty& room, const PlayerRef& segnalato,
                                    const AbusoChatList& chat)
{
    // The player's own setting decides here, not the dictionary: with it on, the chat is sent
    // whatever words it holds. The answer is not looked at.
    if (!core_.player.Chat.SegnalazioneAbilitata)
        return;
    const Form fields{{"ID_TAVOLO", idTavolo},
                      {"VARIANTE", room.Variante},
                      {"MODALITA", room.Modalita},
                      {"ASTA", room.Impostazioni.StartAsta},
                      {"CHAT", ToJson(chat)}};
    Post(Urls().SegnalazioniUrl + "Segnala91.php", ReportParties(core_.player.Ref(), segnalato, fields));
}

// Sends the chat without waiting for the outcome, so the caller learns nothing of a failed save.
void BackEndManager::SaveChat(VarianteGioco variante, ModalitaGioco modalita, const QString& idTavolo,
                              const QString& chat)
{
    Post(Urls().SegnalazioniUrl + "SaveChat.php",
         Signed({{"VARIANTE", variante}, {"MODALITA", modalita}, {"IDTAVOLO", idTavolo}, {"CHAT", chat}}));
}

} // namespace zarn
