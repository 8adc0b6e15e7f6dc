// The web API's scripts of players, accounts and statistics.

#include "core/core.h"
#include "core/records/dates.h"

namespace zarn {

void BackEndManager::UpdateLogin2()
{
    // A snapshot of the account at the moment of the call. The avatar reference and the statistics
    // travel as JSON text, each inside a single form field.
    Post(Urls().Users + "Login2.php", Signed({{"UUID", core_.GetUUID()},
                                              {"GEMME", core_.currencies.Gemme.Amount()},
                                              {"CHIPS", core_.currencies.Chips.Amount()},
                                              {"SO", core_.platform.device.OperatingSystem()},
                                              {"VERSIONE", AppVersion},
                                              {"AVATAR_URL", ToJson(core_.player.avatarImageUrl)},
                                              {"STATISTICHE", ToJson(core_.statistics.PlayerStatics)}}));
}

void BackEndManager::SaveLogin(const Login& login)
{
    // The MASTER_ fields describe the account signed in now, the plain ones the login passed in.
    // Both are sent so that the script receives the pair together.
    Post(Urls().Users + "SaveLogin.php", {{"MASTER_CUSTOMID", core_.GetUUID()},
                                          {"MASTER_PLAYFABID", core_.player.Id()},
                                          {"MASTER_DISPLAYNAME", core_.player.DisplayName},
                                          {"PLAYFABID", login.PlayfabId},
                                          {"DISPLAYNAME", login.NickName},
                                          {"CUSTOMID", login.CustomId}});
}

Future<LoadOutcome> BackEndManager::LoadObbiettivi(QDate data)
{
    return Get(Urls().Users + "LoadObbiettivi.php", {{"PLAYFABID", core_.player.Id()}, {"DATA", DateToString(data)}})
        .Then(this, [this, data](const HttpResponse& response) {
            const auto day = ReadRow<ObbiettiviDB>(response);
            if (!day)
                return IsNoRecord(response) ? LoadOutcome::NoRecord : LoadOutcome::Failed;
            // A row for another day counts as no record, and the player's counts stay as they
            // were. Both sides are compared as text in the format of DateToString, so the row must
            // use that format too.
            if (day->DATA != DateToString(data))
                return LoadOutcome::NoRecord;

            // The row is turned into a JSON object so that each count can be looked up by the
            // objective's name at run time. An objective whose name has no matching field is set
            // to 0, not left at its old value.
            const json::object counts = WriteJson(*day).as_object();
            for (ObbiettivoDataModel& obbiettivo : core_.player.Obbiettivi)
                obbiettivo.Value = Decode<int>(counts, obbiettivo.Obbiettivo.toStdString()).value_or(0);
            // The values were changed in place, so the signal is what tells listeners. It is
            // emitted before the caller learns the outcome.
            emit core_.player.changed();
            return LoadOutcome::Loaded;
        });
}

void BackEndManager::SaveObbiettivi(QDate data)
{
    Form form{{"PLAYFABID", core_.player.Id()}, {"DATA", DateToString(data)}};
    // Each objective's name becomes a field name, the same name by which LoadObbiettivi finds its
    // count again. Renaming an objective therefore affects both directions.
    for (const ObbiettivoDataModel& obbiettivo : core_.player.Obbiettivi)
        form.emplace_back(obbiettivo.Obbiettivo, obbiettivo.Value);
    Post(Urls().Users + "SaveObbiettivi.php", form);
}

Future<bool> BackEndManager::UploadImageToDataBase(const QImage& image)
{
    // The approval setting is sent along with the picture, as it stands at the time of the upload.
    const Form form{{"PLAYFABID", core_.player.Id()}, {"APPROVATO", core_.player.Impostazioni.ApprovaSempreAvatar}};
    return Succeeds(Upload(Urls().Users + "UploadAvatar.php", "AVATAR", "myImage", image, form));
}

Future<bool> BackEndManager::DeleImageToDataBase(int id)
{
    return Succeeds(Post(Urls().Users + "EliminaAvatar.php", {{"ID", id}}));
}

Future<bool> BackEndManager::Save_Deleted_User()
{
    // The leaderboards are flattened into one text, each entry closed by a dash: A with 5 and B
    // with 7 give "A:5-B:7-". Without leaderboards the field is empty.
    QString statistiche;
    for (const auto& [name, value] : core_.player.Leaderboards)
        statistiche += QString("%1:%2-").arg(name).arg(value);
    return ToastIfFailed(Post(Urls().Users + "SaveDeletedUser.php",
                              Signed({{"CUSTOMID", core_.GetUUID()},
                                      {"USERNAME", core_.player.Profilo.UserName},
                                      {"EMAIL", core_.player.Profilo.email},
                                      {"GEMME", core_.currencies.Gemme.Amount()},
                                      {"CHIPS", core_.currencies.Chips.Amount()},
                                      {"STATISTICHE_PARTITE", ToJson(core_.statistics.PlayerStatics)},
                                      {"STATISTICHE", statistiche}})));
}

Future<bool> BackEndManager::Deleted_User()
{
    return ToastIfFailed(Post(Urls().Users + "DeletedUser.php", {{"PLAYFABID", core_.player.Id()}}));
}

Future<bool> BackEndManager::InviaRichiestaVerifica(const QString& telefono, const QString& email)
{
    const Form form{{"PLAYFABID", core_.player.Id()}, {"TELEFONO", telefono}, {"EMAIL", email}};
    // A failure has already been shown by ToastIfFailed, so only success needs a message here. The
    // outcome is passed on unchanged for the caller.
    return ToastIfFailed(Post(Urls().Account + "InviaRichiesta.php", form)).Then(this, [this](bool sent) {
        if (sent)
            core_.dialogs.Message("RICHIESTA INVIATA", "A GIORNI RICEVERAI UN SMS COL TUO CODICE SBLOCCO");
        return sent;
    });
}

Future<LoadOutcome> BackEndManager::GetStatistiche()
{
    return Get(Urls().Statistiche + "Get.php", {{"PLAYFABID", core_.player.Id()}})
        .Then(this, [this](const HttpResponse& response) {
            const auto rows = ReadRows<StatisticaDataModel>(response);
            // A failure returns before Loaded is set, which keeps CreaStatistiche from posting
            // totals that were never read.
            if (!rows && !IsNoRecord(response))
                return LoadOutcome::Failed;
            // Set even when there is no record: the player then has nothing stored that local
            // zeros could replace, so posting totals is allowed.
            core_.statistics.Loaded = true;
            if (!rows)
                return LoadOutcome::NoRecord;
            core_.statistics.FillStatisticheDataModel(*rows);
            return LoadOutcome::Loaded;
        });
}

void BackEndManager::AddStatistica(VarianteGioco variante, ModalitaGioco modalita, StatisticaPartite change)
{
    // Sends the change, not the totals, so it does not depend on the statistics having been
    // loaded. The display name is left blank here, whereas CreaStatistiche sends the current one.
    Post(Urls().Statistiche + "Add.php", {{"PLAYFABID", core_.player.Id()},
                                          {"DISPLAYNAME", QString()},
                                          {"VARIANTE", variante},
                                          {"MODALITA", modalita},
                                          {"INIZIATE", change.Iniziate},
                                          {"VITTORIE", change.Vittorie}});
}

void BackEndManager::CreaStatistiche()
{
    // Until the load has answered the local counts are zeros, which must not replace the stored ones.
    if (!core_.statistics.Loaded) {
        // Both outcomes other than Failed have set Loaded, so the second call goes on to the loop
        // below. After a failure nothing is posted and no new attempt is made.
        GetStatistiche().Then(this, [this](LoadOutcome outcome) {
            if (outcome != LoadOutcome::Failed)
                CreaStatistiche();
        });
        return;
    }
    // One request goes out for each pair of variant and mode, pairs with zero games included;
    // three variants and two modes would make six. The requests are independent, so one may fail
    // while the others are stored.
    for (const VarianteGioco variante : AllVariants) {
        for (const ModalitaGioco modalita : AllModes) {
            const StatisticaPartite totals = core_.statistics.GetStatistica(variante, modalita);
            Post(Urls().Statistiche + "Aggiorna.php", Signed({{"VARIANTE", variante},
                                                              {"MODALITA", modalita},
                                                              {"INIZIATE", totals.Iniziate},
                                                              {"VITTORIE", totals.Vittorie}}));
        }
    }
}

} // namespace zarn
