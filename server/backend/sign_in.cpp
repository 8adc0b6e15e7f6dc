/*
 * Signs players in by device id or by username and password, sends the mail that starts an
 * account's recovery, and tells the server's time. Both ways of signing in end in SignIn, which
 * issues the ticket and gathers the player's data into one reply. The password way runs in two
 * steps, with the hash check between them, and the second step reads the account again before it
 * trusts the verdict. Wrong guesses are shared through the wrong_passwords table:
 * CountWrongPassword writes it, RefuseWhileWaiting reads it, and a successful password clears it.
 * The operations are open to anyone, since their callers have no ticket yet.
 */
#include "core/records/dates.h"
#include "server/backend/accounts.h"
#include "server/backend/credentials.h"
#include "server/backend/player_data.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr qsizetype MaxCredentialLength = 254;
constexpr int SecondsBetweenRecoveryMails = 600;
constexpr int FreeWrongPasswords = 4;
constexpr int FirstWaitSeconds = 15;
constexpr int MostDoublings = 6;

constexpr char Tables[] = R"(
    CREATE TABLE password_resets (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        asked TEXT NOT NULL))";

// One row for each player with wrong passwords since the last right one; next_try is the moment
// from which another try is let in.
constexpr char WrongPasswordsTable[] = R"(
    CREATE TABLE wrong_passwords (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        count INTEGER NOT NULL,
        next_try TEXT NOT NULL))";

// One row for each address, reused from day to day: day tells which server day the count belongs
// to.
constexpr char NewAccountsTable[] = R"(
    CREATE TABLE new_accounts (
        address TEXT PRIMARY KEY,
        day TEXT NOT NULL,
        count INTEGER NOT NULL) WITHOUT ROWID)";

// The fields stand in the order of the columns that AccountOf selects.
struct AccountRow {
    QString id;
    QString username;
    QString passwordHash;
    QString email;
    QString contactEmail;
    QDateTime created;
};
BOOST_DESCRIBE_STRUCT(AccountRow, (), (id, username, passwordHash, email, contactEmail, created))

AccountRow AccountOf(Database& db, const std::optional<QString>& player)
{
    // Callers pass the result of their own lookup unopened: an empty player matches no row, so an
    // unknown user ends in the refusal below.
    const auto account = db.One<AccountRow>(
        "SELECT id, username, password_hash, email, contact_email, created FROM players WHERE id = ?", player);
    if (!account)
        Refuse(BackendErrorCode::AccountNotFound, "ACCOUNT NON TROVATO");
    return *account;
}

bool IsCredential(const QString& text)
{
    return !text.isEmpty() && text.size() <= MaxCredentialLength;
}

// The account must already exist with its profile, because value() throws on an empty one. A new
// device account therefore has to be created before this is called.
LoginReply SignIn(Call& call, const AccountRow& account, bool newlyCreated)
{
    LoginReply reply{
        .SessionTicket = IssueTicket(call, account.id),
        .NewlyCreated = newlyCreated,
        .EntityId = account.id,
        .EntityType = "player",
        .Profile = FindProfile(call.db, account.id).value(),
        .Account = {account.username, account.email, account.id, account.created},
        .TitleData = call.services.config.TitleData(call.url),
        .UserData = UserDataOf(call.db, account.id),
        .VirtualCurrency = BalancesOf(call.db, account.id),
        .Statistics = StatisticsOf(call.db, account.id),
    };
    if (!account.contactEmail.isEmpty())
        reply.Account.ContactEmailAddresses.push_back(account.contactEmail);
    return reply;
}

/// A device account costs its maker nothing, so one address makes only so many of them in a server day. A refusal
/// undoes the count with the rest of the request.
void RequireNewAccountAllowed(Call& call)
{
    // A limit of zero or less turns the check off, and a call without a peer address is not
    // counted.
    const int most = call.services.config.Settings().MaxNewAccountsPerAddress;
    if (call.peer.isEmpty() || most <= 0)
        return;
    // The first account of an address inserts 1, another on the same day adds one, and one on a
    // later day starts again at 1. SQLite evaluates both assignments on the old row, so the
    // comparison sees the former day. With a limit of 3, the fourth account gets 4 and is refused.
    const int count = call.db
                          .One<int>("INSERT INTO new_accounts VALUES (?1, ?2, 1) ON CONFLICT DO UPDATE "
                                    "SET count = iif(day = ?2, count + 1, 1), day = ?2 RETURNING count",
                                    call.peer, DateToString(call.now.date()))
                          .value();
    if (count > most)
        Refuse(BackendErrorCode::TooManyRequests, "TROPPI ACCOUNT NUOVI DA QUESTO INDIRIZZO");
}

LoginReply OnLoginWithDevice(Call& call, const LoginWithDevice& request)
{
    RequireTitle(call, request.TitleId);
    Require(IsCredential(request.CustomId), "CUSTOMID NON VALIDO");

    // Whoever knows the device id can sign in, so it is kept like a ticket.
    const QByteArray device = Digest(request.CustomId);
    auto player = call.db.One<QString>("SELECT id FROM players WHERE device_digest = ?", device);
    // An unknown device that does not ask for an account leaves player empty, and AccountOf then
    // refuses the call.
    const bool create = !player && request.CreateAccount;
    if (create) {
        // The limit is checked before the player is made, and the digest is stored after, so that
        // the next sign-in with this device finds the same account.
        RequireNewAccountAllowed(call);
        player = CreatePlayer(call);
        call.db.Run("UPDATE players SET device_digest = ? WHERE id = ?", device, player);
    }
    return SignIn(call, AccountOf(call.db, player), create);
}

void RefuseWhileWaiting(const Call& call, const QString& player)
{
    // The comparison is strict, so a try at exactly next_try is let in.
    if (call.db.Exists("SELECT 1 FROM wrong_passwords WHERE player = ? AND next_try > ?", player, call.now))
        Refuse(BackendErrorCode::TooManyRequests, "TROPPI TENTATIVI, RIPROVA PIÙ TARDI");
}

/// After the first few, each wrong password doubles the wait before the next try. The refusal is returned, because
/// throwing it would undo the count.
HttpResponse CountWrongPassword(Call& call, const QString& player)
{
    const int count = call.db.One<int>("SELECT count FROM wrong_passwords WHERE player = ?", player).value_or(0);
    // Here count is the number of wrong passwords before this one. The first four give a negative
    // number and no wait; the fifth gives 0 and 15 seconds, the sixth 30, and from the eleventh on
    // the wait stays at 15 << 6, or 960 seconds.
    const int doublings = std::min(count - FreeWrongPasswords, MostDoublings);
    // The negative case is taken out before the shift, because shifting by a negative number is
    // undefined in C++.
    call.db.Run("REPLACE INTO wrong_passwords VALUES (?, ?, ?)", player, count + 1,
                call.now.addSecs(doublings < 0 ? 0 : FirstWaitSeconds << doublings));

    const BackendError error{BackendErrorCode::InvalidUsernameOrPassword, "USERNAME O PASSWORD ERRATA"};
    HttpResponse response = JsonResponse(WriteJson(error));
    response.status = 400;
    return response;
}

Future<HttpResponse> OnLoginWithPassword(Call& call, const LoginWithPassword& request)
{
    RequireTitle(call, request.TitleId);
    Require(IsCredential(request.Username) && IsCredential(request.Password), "USERNAME O PASSWORD NON VALIDA");
    const AccountRow tried =
        AccountOf(call.db, call.db.One<QString>("SELECT id FROM players WHERE username = ?", request.Username));
    // Checked before the hash, so that a player who must wait costs no password verification.
    RefuseWhileWaiting(call, tried.id);

    const Future<bool> verdict =
        call.services.passwords.Verify(request.Password, tried.passwordHash, {tried.id, call.peer});
    // The account is captured by value, since the continuation may run after this function has
    // returned, and it gets its call as a parameter for the same reason.
    return call.After(verdict, [tried](Call& call, bool matches) {
        // Read again because the account may have changed or gone while the hash was being
        // checked.
        const AccountRow account = AccountOf(call.db, tried.id);
        // Guesses sent at once were all let in above.
        RefuseWhileWaiting(call, account.id);
        // The verdict is about the old hash. If the password was changed meanwhile, even a match
        // counts as a wrong password.
        if (!matches || account.passwordHash != tried.passwordHash)
            return CountWrongPassword(call, account.id);
        call.db.Run("DELETE FROM wrong_passwords WHERE player = ?", account.id);
        return JsonResponse(WriteJson(SignIn(call, account, false)));
    });
}

EmptyReply OnSendRecoveryEmail(Call& call, const SendRecoveryEmail& request)
{
    RequireTitle(call, request.TitleId);
    RequireEmailAddress(request.Email);

    const auto player = call.db.One<QString>("SELECT id FROM players WHERE email = ?", request.Email);
    // An unknown address and a repeat within 600 seconds get the same empty reply as a mail that
    // was sent, so the answer does not tell whether the address has an account. After a mail at
    // 12:00:00, the next can go out at 12:10:00.
    if (!player || call.db.Exists("SELECT 1 FROM password_resets WHERE player = ? AND asked > ?", player,
                                  call.now.addSecs(-SecondsBetweenRecoveryMails)))
        return {};

    call.db.Run("REPLACE INTO password_resets VALUES (?, ?)", player, call.now);
    const AccountRow account = AccountOf(call.db, player);
    // Both values go into one arg call, which replaces them in a single pass, so a username that
    // contains "%2" is left as it is.
    call.services.outbox.Send({
        .to = account.email,
        .subject = "ZARN: recupero dell'account",
        .text = QString("Abbiamo ricevuto la richiesta di una nuova password per l'account %1 (ID giocatore %2).\n"
                        "Rispondi a questo messaggio e l'assistenza la imposterà per te.\n"
                        "Se non sei stato tu, ignoralo: la tua password non cambia.")
                    .arg(account.username, account.id),
    });
    return {};
}

TimeReply OnGetTime(Call& call, const GetTime&)
{
    return {call.now};
}

} // namespace

void AddSignIn(Services& services)
{
    services.db.Migrate("sign_in", {Tables, WrongPasswordsTable, NewAccountsTable});
    services.routes.Operation(OnLoginWithDevice, Access::Anyone);
    services.routes.Operation(OnLoginWithPassword, Access::Anyone);
    services.routes.Operation(OnSendRecoveryEmail, Access::Anyone);
    services.routes.Operation(OnGetTime, Access::Anyone);
}

} // namespace zarn::server
