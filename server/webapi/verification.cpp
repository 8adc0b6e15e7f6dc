// The verified account. The client writes its own account record, but the server accepts in it only what it has seen
// for itself: a code that came back from the address, and an SMS from the number or a code that came back from it.

#include "core/records/account_records.h"
#include "server/backend/accounts.h"
#include "server/backend/credentials.h"
#include "server/backend/player_data.h"
#include "server/services.h"
#include "server/webapi/codes.h"

namespace zarn::server {
namespace {

// The mail's text promises an hour, so the two must change together.
constexpr std::chrono::hours MailCodeLife(1);
constexpr std::chrono::days UnlockCodeLife(7);

// The keys differ on purpose. A player has one proven address, and a newer one replaces it; a
// phone number has one holder, whom ProvePhone may change; a player has one unlock request at a
// time.
constexpr char Tables[] = R"(
    CREATE TABLE proven_emails (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        email TEXT NOT NULL);
    CREATE TABLE proven_phones (
        phone TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE);
    CREATE TABLE unlock_requests (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        phone TEXT NOT NULL,
        email TEXT NOT NULL,
        verified INTEGER NOT NULL))";

ZarnAccount AccountRecordOf(Database& db, const QString& player)
{
    return ReadUserData<ZarnAccount>(db, player, UserDataKey::Account);
}

// Addresses are stored in lower case by VerificaCodiceMail, so the lookup lowers its side too.
bool HasProvenEmail(const Call& call, const QString& email)
{
    return call.db.Exists("SELECT 1 FROM proven_emails WHERE player = ? AND email = ?", call.player, email.toLower());
}

// A proven number counts only if it is the account's username. Another number proven for the same
// player does not help here.
bool HasProvenPhone(const Call& call)
{
    return call.db.Exists("SELECT 1 FROM proven_phones WHERE player = ? AND phone = ?", call.player,
                          UsernameOf(call.db, call.player));
}

std::optional<QString> PlayerOfPhone(Database& db, const QString& phone)
{
    return db.One<QString>("SELECT player FROM proven_phones WHERE phone = ?", phone);
}

/// A number verifies one account: false when it has done so for another.
bool ProvePhone(Database& db, const QString& phone, const QString& player)
{
    // A holder whose account is not premium loses the number to the newcomer, since REPLACE
    // overwrites the row with that phone. Proving one's own number again succeeds.
    const auto holder = PlayerOfPhone(db, phone);
    if (holder && holder != player && AccountRecordOf(db, *holder).Premium())
        return false;
    db.Run("REPLACE INTO proven_phones VALUES (?, ?)", phone, player);
    return true;
}

// Compares the record that the client wants to write with the stored one and with the proofs. What
// already holds may be written again; a new claim needs its proof; clearing a flag needs none.
void CheckAccountRecord(Call& call, const SetUserData& request)
{
    const auto text = request.Data.find(UserDataKey::Account);
    const auto next = text == request.Data.end() ? std::nullopt : FromJson<ZarnAccount>(text->second);
    if (!next)
        return;
    const ZarnAccount stored = AccountRecordOf(call.db, call.player);
    // A verified flag belongs to its address. If the stored address is verified and the client
    // sends a different one with the flag still set, only a proven_emails row for the new address
    // lets it through.
    const bool email = (stored.EmailVerificata && stored.email == next->email) || HasProvenEmail(call, next->email);
    const bool phone = stored.TelefonoVerificato || HasProvenPhone(call);
    RequireAllowed(email || !next->EmailVerificata, "EMAIL NON VERIFICATA");
    RequireAllowed(phone || !next->TelefonoVerificato, "TELEFONO NON VERIFICATO");
    // Premium needs both proofs, unless the stored account is premium already, as after
    // VerifyAccount, which records no proofs.
    RequireAllowed((email && phone) || stored.Premium() || !next->Premium(), "ACCOUNT NON VERIFICATO");
    // The voice comes with a verified account.
    RequireAllowed(stored.Voice || !next->Voice || next->Premium(), "ACCOUNT NON VERIFICATO");
}

Future<HttpResponse> InviaMail(Call& call)
{
    // The result is not used here; the call stands for its check alone.
    call.OwnId();
    const QString email = call.fields.Text("EMAIL");
    RequireEmailAddress(email);
    const Message mail{.to = email,
                       .subject = "ZARN: il tuo codice di verifica",
                       .text = "Il tuo codice di verifica è %1\nVale per un'ora. Non comunicarlo a nessuno."};
    return SendCode(call, mail, MailCodeLife);
}

Future<HttpResponse> VerificaCodiceMail(Call& call)
{
    // Records the address that CheckCode hands over. The account record is not touched: the client
    // sets EmailVerificata itself, and CheckAccountRecord then finds this row.
    return CheckCode(call, Message::Channel::Mail, [](Call& call, const QString& email) {
        call.db.Run("REPLACE INTO proven_emails VALUES (?, ?)", call.player, email.toLower());
    });
}

QString GetTelefono(Call& call)
{
    // Answers with the id of the player who holds the number, or with an empty string if nobody
    // has proven it.
    return PlayerOfPhone(call.db, call.fields.Text("TELEFONO")).value_or(QString());
}

Future<HttpResponse> InviaRichiesta(Call& call)
{
    const QString phone = call.fields.Text("TELEFONO");
    // Only the number that is the account's username can be unlocked, the same one that
    // HasProvenPhone looks for.
    RequireAllowed(!phone.isEmpty() && phone == UsernameOf(call.db, call.OwnId()),
                   "NUMERO DIVERSO DA QUELLO DELL'ACCOUNT");
    // Asking again overwrites the earlier request and sets verified back to 0.
    call.db.Run("REPLACE INTO unlock_requests VALUES (?, ?, ?, 0)", call.player, phone, call.fields.Text("EMAIL"));
    return SendCode(call, {Message::Channel::Sms, phone, {}, "Il tuo codice sblocco ZARN è %1"}, UnlockCodeLife);
}

/// A request whose code can no longer be used counts as none, so that the player is offered a new one.
std::optional<VerificDataModel> CountRichieste(Call& call)
{
    const QString player = call.OwnId();
    // A verified request is returned even after its code is gone; an unverified one only while its
    // code is still awaited.
    return call.db.One<VerificDataModel>(
        "SELECT phone, email, '', verified FROM unlock_requests WHERE player = ? AND (verified OR ?)", player,
        AwaitsCode(call, Message::Channel::Sms));
}

/// The code proves the number. With the address proven too, the account is a verified one.
void Unlock(Call& call, const QString& phone)
{
    // Comes first, so that a number held by another premium account is refused before the request
    // or the record changes.
    RequireAllowed(ProvePhone(call.db, phone, call.player), "NUMERO GIÀ USATO DA UN ALTRO ACCOUNT");
    call.db.Run("UPDATE unlock_requests SET verified = 1 WHERE player = ?", call.player);
    ZarnAccount account = AccountRecordOf(call.db, call.player);
    account.TelefonoVerificato = true;
    // Reads the flag in the stored record, not proven_emails. If the client has not yet written
    // that flag, the account stays as it is here, and CheckAccountRecord lets the client claim
    // premium later, when both proofs exist.
    if (account.EmailVerificata) {
        account.TipoAccount = "PREMIUM";
        account.Voice = true;
    }
    WriteUserData(call.db, call.player, UserDataKey::Account, ToJson(account));
}

Future<HttpResponse> VerificaCodiceSblocco(Call& call)
{
    return CheckCode(call, Message::Channel::Sms, Unlock);
}

QString DeliverSms(Call& call)
{
    // Plus signs and spaces go, so "+39 333" becomes "39333" and one number makes one row however
    // it is typed.
    const QString phone = call.fields.Text("PHONE").remove(u'+').remove(u' ');
    RequirePhoneNumber(phone);
    const QString& key = call.title.Impostazioni.ImpostazioniVerifica.Key;
    // Upper case lets the key and the id be typed in any case, and repeated spaces make no empty
    // words. Exactly two words must remain, the key first.
    const QStringList words = call.fields.Text("TEXT").toUpper().split(u' ', Qt::SkipEmptyParts);
    Require(words.size() == 2 && words.first() == key.toUpper(), QString("The text must be \"%1 PLAYER-ID\"").arg(key));
    const QString player = RequireFound(FindProfile(call.db, words.last()), "No player has this id").PlayFabId;
    // Only the proof is stored. The account record changes when the client next writes it and
    // CheckAccountRecord finds the number.
    Require(ProvePhone(call.db, phone, player), "NUMERO GIÀ USATO DA UN ALTRO ACCOUNT");
    return QString("%1 is now the number of %2").arg(phone, player);
}

/// For an operator who has seen the player's address and number himself.
QString VerifyAccount(Call& call)
{
    // Sets the account type and the voice but neither verification flag and no proof, so the
    // player's number is not reserved in proven_phones.
    const QString player = PlayerNamedIn(call);
    ZarnAccount account = AccountRecordOf(call.db, player);
    account.TipoAccount = "PREMIUM";
    account.Voice = true;
    WriteUserData(call.db, player, UserDataKey::Account, ToJson(account));
    return player + " has a verified account: the app shows it from the next sign-in";
}

} // namespace

void AddVerification(Services& services)
{
    services.db.Migrate("verification", {Tables});
    // This check is what holds clients to the proofs: without it, a client could write itself a
    // premium record.
    services.routes.AddCheck(CheckAccountRecord);
    services.routes.Post("/ZARN/InviaMail.php", InviaMail);
    services.routes.Post("/ZARN/VerificaCodice.php", VerificaCodiceMail);
    services.routes.Get("/ZARN/Api/SMS/GetTelefono.php", GetTelefono);
    services.routes.Post("/ZARN/Api/Account/InviaRichiesta.php", InviaRichiesta);
    services.routes.Post("/ZARN/Api/Account/CountRichieste.php", CountRichieste);
    // Not the VerificaCodice.php above: that one takes the code sent by mail, this one the code
    // sent by SMS.
    services.routes.Post("/ZARN/Api/Account/VerificaCodice.php", VerificaCodiceSblocco);
    services.admin.Add("sms PHONE TEXT", "Delivers an SMS that the service's number has received from PHONE.",
                       DeliverSms);
    services.admin.Add("verify PLAYER", "Makes an account a verified one, which may found a team.", VerifyAccount);
}

} // namespace zarn::server
