#pragma once

#include "core/cloud/economy_event.h"
#include "core/records/room_records.h"
#include "core/records/social_records.h"
#include "core/records/statistics.h"
#include "core/records/tournaments.h"
#include "platform/base/future.h"
#include "platform/base/step.h"
#include "platform/wire/backend_messages.h"
#include "platform/wire/http_message.h"

class QImage;

namespace zarn {

struct Core;
struct ServerUrl;

enum class LoadOutcome { Loaded, NoRecord, Failed };

/// The records of a reply that is a JSON array. Empty after a failed transfer or when the reply is something else.
template <Record T>
std::optional<std::vector<T>> ReadRows(const HttpResponse& response)
{
    return response.Ok() ? FromJson<std::vector<T>>(response.body) : std::nullopt;
}

/// The record of a reply that is a JSON array of one.
template <Record T>
std::optional<T> ReadRow(const HttpResponse& response)
{
    const auto rows = ReadRows<T>(response);
    return rows && rows->size() == 1 ? std::optional(rows->front()) : std::nullopt;
}

/// The reply says that there is no such record.
bool IsNoRecord(const HttpResponse& response);
/// The reply's decimal integer.
std::optional<int> ReadInt(const HttpResponse& response);
/// The five fields by which the tournament scripts know a day.
Form DateFields(QDate date);

/// A reward for a player's inbox.
struct NuovaRicompensa {
    QString App;
    QString Titolo;
    QString Descrizione;
    QString From;
    QString To;
    int Ricompensa = 0;
    EnumTipoPremio Tipo = EnumTipoPremio::Gemme;
    bool Video = false;
};

/// A completed store purchase.
struct AcquistoDataModel {
    QString Negozio;
    QString Prodotto;
    QString IdAcquisto;
    int GettoniAttuali = 0;
    int GettoniAcquistati = 0;
    /// As the store shows it.
    QString Prezzo;
    int Verificato = 0;
};

/// The client of the web API. Requests are independent, are never retried, and finish even when the screen that made
/// them has closed. An operation that loads a record stores it before its outcome is known to the caller; a bool
/// outcome tells whether the request succeeded.
class BackEndManager : public Owner {
public:
    explicit BackEndManager(Core& core);

    /// The base addresses: a script's address is its area's followed by its file name.
    const ServerUrl& Urls() const;

    /// Sends any request with the player's ticket. A screen with a script of its own calls this, Get or Post.
    Future<HttpResponse> Send(HttpRequest request);
    Future<HttpResponse> Get(const QString& address, const Form& query = {});
    Future<HttpResponse> Post(const QString& address, const Form& form = {});
    /// Posts a picture as a PNG in the file field `field`, under `fileName` with the extension added.
    Future<HttpResponse> Upload(const QString& address, const QString& field, const QString& fileName,
                                const QImage& image, const Form& form = {});

    // Players and accounts
    void UpdateLogin2();
    void SaveLogin(const Login& login);
    Future<LoadOutcome> LoadObbiettivi(QDate data);
    void SaveObbiettivi(QDate data);
    Future<bool> UploadImageToDataBase(const QImage& image);
    Future<bool> DeleImageToDataBase(int id);
    /// Records what the account was, for the operators.
    Future<bool> Save_Deleted_User();
    Future<bool> Deleted_User();
    /// Asks for the account's unlock code by SMS.
    Future<bool> InviaRichiestaVerifica(const QString& telefono, const QString& email);

    // Statistics
    Future<LoadOutcome> GetStatistiche();
    void AddStatistica(VarianteGioco variante, ModalitaGioco modalita, StatisticaPartite change);
    /// Posts every total, under the current display name.
    void CreaStatistiche();

    // Friends and teams
    /// Writes the row by which `player` has `amico` as a friend.
    Future<bool> AddAmico(const PlayerRef& player, const PlayerRef& amico);
    /// Writes both rows of a friendship.
    Future<bool> AccettaAmico(const PlayerRef& amico);
    /// Sends the recipient's avatar as far as the sender knows it. A holder of the power Amici skips the request and
    /// gets the friend at once; then there is no outcome.
    Future<bool> InviaRichiestaAmicizia(const PlayerRef& destinatario, const AvatarImageUrl& avatar = {});
    Future<bool> UpdateAmicoVisibile(const QString& friendPlayFabId, bool visibile);
    Future<bool> EliminaAmico(const QString& friendPlayFabId);
    Future<bool> LoadAmici();
    /// Moves the game backend's friends list here, one friend a second.
    Step FillAmicoDb(std::vector<PlayerProfile> friends);
    Future<LoadOutcome> GetMyTeam();
    Future<bool> CountRichieste();

    // The individual tournament
    /// `player` is another player when the master client posts a leaver's penalty; `idTavolo` is then that table.
    Future<bool> UpdateStatisticheTorneo(VarianteGioco variante, QDate giorno, const PlayerRef& player, int giocate,
                                         int vinte, int punti, const QString& idTavolo = {});
    /// Reads the player's points and publishes them on the four leaderboards.
    Future<LoadOutcome> PubblicaStatisticheTorneo(VarianteGioco variante, QDate giorno);
    void IncMontepremiTorneo(VarianteGioco variante, int diritto);

    // Reports and the chat log
    /// Loads the reports against the player, and suspends his chat while one is active.
    Future<bool> CoutSegnalazioni();
    /// A text made only of dictionary words and numbers is not reported.
    void SegnalaGiocatore(const QString& idTavolo, int idMatch, const PlayerRef& segnalato, const QString& chat);
    /// Reports a player's conduct in the auction.
    void SegnalaAbuso91(const QString& idTavolo, const ZarnRoomProperty& room, const PlayerRef& segnalato,
                        const AbusoChatList& chat);
    void SaveChat(VarianteGioco variante, ModalitaGioco modalita, const QString& idTavolo, const QString& chat);

    // Rewards, purchases, the solitaire and the ledger
    void AddRicompensa(const NuovaRicompensa& ricompensa);
    void AddVideo(const QString& adVideo, int quantita, qint64 bilancio);
    void Acquisto(const AcquistoDataModel& acquisto);
    void AddSequenzaSolitario(const QString& combinazione);
    void WriteEvent(const WriteEventDataModel& event);
    void WriteError(const WriteEventDataModel& event);

private:
    Future<bool> Succeeds(const Future<HttpResponse>& response);
    /// Like Succeeds, and shows the error of a failure.
    Future<bool> ToastIfFailed(const Future<HttpResponse>& response);
    /// The player's id and name, followed by `fields`.
    Form Signed(Form fields) const;

    Core& core_;
};

} // namespace zarn
