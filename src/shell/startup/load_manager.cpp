/*
 * Signs the player in, by telephone number and password or by the device's own id. Start() fills
 * the fields from the preferences and the keyring, and both ways of signing in meet in Await(),
 * which ends in OnSignedIn() or OnRefused(). Success stores the credentials if the player wants
 * that, loads the player's data and goes on to the menu. A single busy flag keeps two sign-ins
 * from overlapping.
 */
#include "shell/startup/load_manager.h"

#include "core/briscola_function.h"
#include "core/player/player_loader.h"
#include "shell/account/crea_zarn_id_manager.h"

namespace zarn {
namespace {

constexpr char PrefissoKey[] = "Prefisso";
constexpr char TelefonoKey[] = "Telefono";
constexpr char MemorizzaKey[] = "MemorizzaCredenziali";

// Repeats the reason before each of its lines: reason "A" with lines "x" and "y" gives
// "\nA\nx\nA\ny". No details give an empty text.
QString BanText(const BackendError& error)
{
    QString text;
    for (const auto& [reason, lines] : error.Details) {
        for (const QString& line : lines)
            text += '\n' + reason + '\n' + line;
    }
    return text;
}

} // namespace

void LoadManager::Start()
{
    // Drops the figures of an earlier sign-in, since another account may follow.
    core_.statistics = {};
    Prefisso = core_.preferences.Text(PrefissoKey, "39");
    Telefono = core_.preferences.Text(TelefonoKey);
    // Remember() writes "True" or "False", so case is ignored here. Anything other than "false"
    // counts as on.
    MemorizzaCredenziali = core_.preferences.Text(MemorizzaKey, "true").toLower() != u"false";

    // With no remembered number there is no password either, and no reason to make the keyring ask for its own.
    if (Telefono.isEmpty())
        return;
    core_.platform.credentials.ReadPassword().Then(this, [this](const QString& password) {
        // The answer comes later, and a password that the player has typed meanwhile must not be
        // overwritten.
        if (PasswordTelefono.isEmpty())
            PasswordTelefono = password;
        emit changed();
    });
}

QString LoadManager::Versione() const
{
    // An AppVersion of 12345 is cut to "1234", then becomes "12.34" and "1.2.34". The right-hand
    // dot goes in first, so that the other does not shift its position.
    return QString::number(AppVersion).left(4).insert(2, u'.').insert(1, u'.');
}

void LoadManager::OnClickWithTelefono()
{
    if (Telefono.isEmpty())
        core_.dialogs.Toast("INSERIRE IL NUMERO DI TELEFONO", 2);
    else if (PasswordTelefono.isEmpty())
        core_.dialogs.Toast("INSERIRE LA PASSWORD", 2);
    else
        LoginWithPlayfab(GetUserNameFromTelefonNumber(Prefisso, Telefono), PasswordTelefono);
}

void LoadManager::OnClickCreaAccount()
{
    navigator.Open<CreaZarnIdManager>();
}

void LoadManager::OnClickInviaResetMail(const QString& email)
{
    // The reply is not awaited, so the panel closes at once whatever the outcome.
    core_.backend.Call(SendRecoveryEmail{core_.platform.deployment.TitleId, email});
    OnCloseResetMailPanel();
}

void LoadManager::OnClickInfoTelefono()
{
    core_.dialogs.Message("INFO", "Questo nuovo metodo ci permette di evitare doppi account e verificare gli utenti, a "
                                  "maggior garanzia per tutti i giocatori, i dati inseriti saranno trattati nel "
                                  "rispetto della privacy");
}

void LoadManager::Back()
{
    // One press undoes one step: with both panels open the reset panel closes first, then the
    // premium one, and only then does the exit question appear.
    if (resetPanel_)
        OnCloseResetMailPanel();
    else if (premiumPanel_)
        OnClickClosePremiumPanel();
    else
        core_.dialogs.Confirm("CONFERMA USCITA", "Desideri Chiudere ZARN?", this, [this] { OnCLickEsci(); });
}

void LoadManager::LoginWithPlayfab(const QString& userName, const QString& password)
{
    // A press while an earlier sign-in is still pending does nothing.
    if (!Busy())
        Await(core_.backend.Call(LoginWithPassword{core_.platform.deployment.TitleId, userName, password}));
}

// Works through the stored values that Start() reads, so it must run before the scene opens. A
// scene already on show keeps its fields.
void LoadManager::Prefill(Core& core, const QString& prefisso, const QString& telefono, const QString& password)
{
    core.preferences.Set(PrefissoKey, prefisso);
    core.preferences.Set(TelefonoKey, telefono);
    core.preferences.Set(MemorizzaKey, "True");
    core.platform.credentials.WritePassword(password);
}

void LoadManager::LoginWithCustomId(bool creaAccount)
{
    if (!Busy())
        Await(core_.backend.Call(LoginWithDevice{core_.platform.deployment.TitleId, core_.GetUUID(), creaAccount}));
}

void LoadManager::Await(const Future<BackendResult<LoginReply>>& login)
{
    SetBusy(true);
    login.Then(this, [this](const BackendResult<LoginReply>& result) {
        // Cleared before either outcome is handled, so that the player can try again after a
        // refusal.
        SetBusy(false);
        if (result)
            OnSignedIn(*result);
        else
            OnRefused(result.error);
    });
}

void LoadManager::OnSignedIn(const LoginReply& reply)
{
    // Comes before the data is loaded, so accepted credentials are kept even if that load fails.
    Remember();
    core_.backend.SetTicket(reply.SessionTicket);
    core_.serverTime.GetDataInternet();
    // A value here is the key that could not be read. The player then stays on this scene with the
    // error.
    if (const auto failedKey = LoadDataPlayer(core_, reply))
        core_.dialogs.Error("ERRORE", "Impossibile leggere i dati del gioco:\n" + *failedKey);
    else
        navigator.LoadScene("Menu");
}

void LoadManager::OnRefused(const BackendError& error)
{
    Dialogs& dialogs = core_.dialogs;
    switch (error.Code) {
    case BackendErrorCode::InvalidParams:
        return dialogs.Toast("NUMERO O PASSWORD NON VALIDI", 3);
    case BackendErrorCode::AccountNotFound:
        return dialogs.Toast("ACCOUNT NON TROVATO", 3);
    case BackendErrorCode::AccountBanned:
        return dialogs.Message("ACCOUNT BANNATO", BanText(error));
    case BackendErrorCode::InvalidUsernameOrPassword:
        return dialogs.Message("ERRORE", "Username o Password Errata");
    case BackendErrorCode::InvalidUsername:
        return dialogs.Message("ERRORE", "Username Errata");
    case BackendErrorCode::InvalidPassword:
        return dialogs.Message("ERRORE", "Password Errata");
    case BackendErrorCode::TooManyRequests:
        return dialogs.Message("ERRORE", "TROPPI TENTATIVI, RIPROVA PIÙ TARDI");
    // A server that cannot be reached ends up here too, and the first-start test looks for this
    // text.
    default:
        return dialogs.Message("ERRORE", "VERIFICA CONNESSIONE E RIPROVA\n" + ErrorReport(error));
    }
}

void LoadManager::Remember()
{
    if (MemorizzaCredenziali) {
        core_.preferences.Set(TelefonoKey, Telefono);
        // A device sign-in may leave the number empty. The keyring is then left alone, just as
        // Start() does not ask it for a password without a number.
        if (!Telefono.isEmpty())
            core_.platform.credentials.WritePassword(PasswordTelefono);
    }
    core_.preferences.Set(MemorizzaKey, MemorizzaCredenziali ? "True" : "False");
}

// `panel` is resetPanel_ or premiumPanel_ itself, passed by reference so that the change and its
// signal stay together.
void LoadManager::ShowPanel(bool& panel, bool shown)
{
    panel = shown;
    emit changed();
}

} // namespace zarn
