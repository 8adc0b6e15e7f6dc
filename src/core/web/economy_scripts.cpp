// The web API's scripts of the tournament, rewards, purchases, the solitaire and the ledger.

#include "core/core.h"

namespace zarn {
namespace {

// The five day fields come first, then the variant, then the caller's own. A form with just
// PLAYFABID added therefore has seven fields.
Form TournamentForm(VarianteGioco variante, QDate day, const Form& fields)
{
    Form form = DateFields(day);
    form.emplace_back("VARIANTE", variante);
    form.insert(form.end(), fields.begin(), fields.end());
    return form;
}

// Shared by WriteEvent and WriteError, so both scripts get the same thirteen fields. The player is
// the one named in the event, not the signed-in one that Signed would add.
Form LedgerForm(const WriteEventDataModel& event)
{
    return {{"PLAYFABID", event.PlayFabId},
            {"DISPLAYNAME", event.DisplayName},
            {"TITOLO", event.Titolo},
            {"IDTAVOLO", event.IdTavolo},
            {"IDMATCH", event.IdMatch},
            {"VARIANTE", event.Variante},
            {"MODALITA", event.Modalita},
            {"GEMME", event.Movimento.Gemme},
            {"CHIPS", event.Movimento.Chips},
            {"GETTONI", event.Movimento.Gettoni},
            {"GEMME_ATTUALI", event.Attuali.Gemme},
            {"CHIPS_ATTUALI", event.Attuali.Chips},
            {"GETTONI_ATTUALI", event.Attuali.Gettoni}};
}

} // namespace

Future<bool> BackEndManager::UpdateStatisticheTorneo(VarianteGioco variante, QDate giorno, const PlayerRef& player,
                                                     int giocate, int vinte, int punti, const QString& idTavolo)
{
    // The player is written out instead of using Signed, because a leaver's penalty is posted for
    // someone else. IDTAVOLO is sent even when it is empty.
    const Form fields{{"PLAYFABID", player.PlayFabId},
                      {"DISPLAYNAME", player.DisplayName},
                      {"GIOCATE", giocate},
                      {"VINTE", vinte},
                      {"PUNTI", punti},
                      {"IDTAVOLO", idTavolo}};
    return Succeeds(Post(Urls().Torneo + "UpdateStatistica.php", TournamentForm(variante, giorno, fields)));
}

Future<LoadOutcome> BackEndManager::PubblicaStatisticheTorneo(VarianteGioco variante, QDate giorno)
{
    // The points are read for the signed-in player only, and the day passed in decides which day,
    // week, month and season are meant.
    return Post(Urls().Torneo + "GetPunti.php", TournamentForm(variante, giorno, {{"PLAYFABID", core_.player.Id()}}))
        .Then(this, [this, variante](const HttpResponse& response) {
            // ReadRow accepts exactly one row. An empty or null body is NoRecord; anything else
            // that is not a single row, such as an array of two, counts as Failed and publishes
            // nothing.
            const auto punti = ReadRow<PuntiTorneoModel>(response);
            if (!punti)
                return IsNoRecord(response) ? LoadOutcome::NoRecord : LoadOutcome::Failed;
            const QString board = "PUNTI_TORNEO_" + NameOf(variante);
            // One call sets all four boards, each named by the variant and a period suffix. Its
            // result is not awaited: Loaded says that the points were read, not that the
            // leaderboards have taken them.
            core_.backend.Call(SetStatistics{{{board + "_Daily", punti->Giorno},
                                              {board + "_Weekly", punti->Settimana},
                                              {board + "_Monthly", punti->Mese},
                                              {board + "_Season", punti->Stagione}}});
            return LoadOutcome::Loaded;
        });
}

void BackEndManager::IncMontepremiTorneo(VarianteGioco variante, int diritto)
{
    // The day is the server's, so a wrong device clock cannot credit the fee to another period.
    // The reply is not looked at.
    Post(Urls().Torneo + "IncMontepremi.php", TournamentForm(variante, core_.serverTime.Today(), {{"CHIPS", diritto}}));
}

void BackEndManager::AddRicompensa(const NuovaRicompensa& ricompensa)
{
    // The recipient and sender come from the reward itself, so it can be addressed to a player
    // other than the signed-in one. The kind of prize is sent as its enum number.
    Post(Urls().Ricompense + "Add.php", {{"APP", ricompensa.App},
                                         {"TITOLO", ricompensa.Titolo},
                                         {"DESCRIZIONE", ricompensa.Descrizione},
                                         {"FROM", ricompensa.From},
                                         {"TO", ricompensa.To},
                                         {"RICOMPENSA", ricompensa.Ricompensa},
                                         {"TIPO", qint64(ricompensa.Tipo)},
                                         {"VIDEO", ricompensa.Video}});
}

void BackEndManager::AddVideo(const QString& adVideo, int quantita, qint64 bilancio)
{
    // The balance is the caller's figure, sent as 64 bits; it is not read from the currencies
    // here.
    Post(Urls().Ricompense + "AddVideo.php",
         Signed({{"ADVIDEO", adVideo}, {"QUANTITA", quantita}, {"BILANCIO", bilancio}}));
}

void BackEndManager::Acquisto(const AcquistoDataModel& acquisto)
{
    // SALDO is widened before the addition: 2,000,000,000 tokens plus 500,000,000 bought gives
    // 2,500,000,000, which an int cannot hold. The price is changed in a copy, so that "4,99" is
    // sent as "4.99" while the purchase keeps the store's text.
    Post(Urls().Acquisti + "Acquisti.php",
         Signed({{"NEGOZIO", acquisto.Negozio},
                 {"PRODOTTO", acquisto.Prodotto},
                 {"ID_ACQUISTO", acquisto.IdAcquisto},
                 {"GETTONIATTUALI", acquisto.GettoniAttuali},
                 {"GETTONI_ACQUISTATI", acquisto.GettoniAcquistati},
                 {"SALDO", qint64(acquisto.GettoniAttuali) + acquisto.GettoniAcquistati},
                 {"PREZZO", QString(acquisto.Prezzo).replace(u',', u'.')},
                 {"VERIFICATO", acquisto.Verificato}}));
}

void BackEndManager::AddSequenzaSolitario(const QString& combinazione)
{
    // Only the card sequence is sent, with no player id.
    Post(Urls().Solitario + "Add.php", {{"CARTE", combinazione}});
}

void BackEndManager::WriteEvent(const WriteEventDataModel& event)
{
    Post(Urls().Match + "WriteEvent.php", LedgerForm(event));
}

void BackEndManager::WriteError(const WriteEventDataModel& event)
{
    Post(Urls().Match + "WriteError.php", LedgerForm(event));
}

} // namespace zarn
