// The ways into an account: registration, a user name added later, the device's link, and a new password.

#include "server/backend/credentials.h"

#include "platform/wire/account_messages.h"
#include "server/backend/accounts.h"
#include "server/services.h"

#include <QRegularExpression>

namespace zarn::server {
namespace {

constexpr qsizetype LongestCredential = 254;
// Six random bytes make a password of twelve hexadecimal digits, two for each byte.
constexpr qsizetype NewPasswordBytes = 6;

// Serves both requests that carry a user name, an address and a password. The checks precede the
// hash, so a malformed request is refused without the work of hashing.
template <class Request>
Future<QString> HashIfAcceptable(Call& call, const Request& request)
{
    RequirePhoneNumber(request.Username);
    RequireEmailAddress(request.Email);
    if (request.Password.size() < ShortestPassword || request.Password.size() > LongestCredential)
        Refuse(BackendErrorCode::InvalidPassword, "PASSWORD TROPPO CORTA O TROPPO LUNGA");
    // Registering, he has no account yet: the name that he asks for stands in for it.
    const QString account = call.player.isEmpty() ? "new " + request.Username : call.player;
    return call.services.passwords.Hash(request.Password, {account, call.peer});
}

Future<HttpResponse> OnRegisterUser(Call& call, const RegisterUser& request)
{
    RequireTitle(call, request.TitleId);
    // The hash arrives later, so the continuation keeps its own copy of the request and works with
    // the Call that it is given, which shadows the outer one.
    return call.After(HashIfAcceptable(call, request), [request](Call& call, const QString& hash) {
        const QString player = CreatePlayer(call);
        SetCredentials(call.db, player, request.Username, hash, request.Email);
        Rename(call, player, request.DisplayName);
        return RegisterReply{request.Username};
    });
}

Future<HttpResponse> OnAddUsernamePassword(Call& call, const AddUsernamePassword& request)
{
    return call.After(HashIfAcceptable(call, request), [request](Call& call, const QString& hash) {
        // Checked only once the hash is ready, next to the write that depends on it, so a user
        // name that was set while this request was hashing is still noticed.
        if (!UsernameOf(call.db, call.player).isEmpty())
            Refuse(BackendErrorCode::AccountAlreadyLinked, "ACCOUNT GIÀ COLLEGATO");
        SetCredentials(call.db, call.player, request.Username, hash, request.Email);
        return EmptyReply{};
    });
}

EmptyReply OnSetContactEmail(Call& call, const SetContactEmail& request)
{
    // An empty address is refused too. It goes to contact_email, while ResetPassword mails to the
    // email column.
    RequireEmailAddress(request.Email);
    call.db.Run("UPDATE players SET contact_email = ? WHERE id = ?", request.Email, call.player);
    return {};
}

EmptyReply OnLinkDevice(Call& call, const LinkDevice& request)
{
    Require(!request.CustomId.isEmpty(), "CUSTOMID MANCANTE");
    const QByteArray device = Digest(request.CustomId);
    // True for a row that matches on one side alone: another player holds this device (1 != 0), or
    // the caller has another device (0 != 1). Linking the same device again gives 1 != 1 and
    // passes. An account without a device compares as NULL, which selects nothing, so it can be
    // linked.
    if (call.db.Exists("SELECT 1 FROM players WHERE (device_digest = ?) != (id = ?)", device, call.player))
        Refuse(BackendErrorCode::AccountAlreadyLinked, "DISPOSITIVO O ACCOUNT GIÀ COLLEGATO");
    call.db.Run("UPDATE players SET device_digest = ? WHERE id = ?", device, call.player);
    return {};
}

UnlinkReply OnUnlinkDevice(Call& call, const UnlinkDevice& request)
{
    // Both the player and the digest must match, so naming a device other than the linked one
    // clears nothing and answers false.
    return {call.db.Run("UPDATE players SET device_digest = NULL WHERE id = ? AND device_digest = ?", call.player,
                        Digest(request.CustomId)) > 0};
}

/// The password goes to the account's address alone, so neither the operator nor his shell's history learns it.
QString ResetPassword(Call& call)
{
    const QString player = PlayerNamedIn(call);
    // Deleting the request is also the check that there was one, so each request yields one
    // password at most.
    Require(call.db.Run("DELETE FROM password_resets WHERE player = ?", player) > 0,
            "This player has not asked for a new password");
    const QString password = call.services.random.Bytes(NewPasswordBytes).toHex();
    const QString email = call.db
                              .One<QString>("UPDATE players SET password_hash = ? WHERE id = ? RETURNING email",
                                            call.services.passwords.HashNow(password), player)
                              .value();
    // Without its tickets, a session that was opened with the old password cannot go on.
    call.db.Run("DELETE FROM tickets WHERE player = ?", player);
    call.db.Run("DELETE FROM wrong_passwords WHERE player = ?", player);
    call.services.outbox.Send(
        {.to = email, .subject = "ZARN: la tua nuova password", .text = "La tua nuova password è " + password});
    return "A new password has been mailed to " + email;
}

} // namespace

void RequireTitle(const Call& call, const QString& titleId)
{
    if (titleId != call.services.config.Settings().TitleId)
        Refuse(BackendErrorCode::InvalidTitleId, "TITLE ID NON VALIDO");
}

void RequireEmailAddress(const QString& email)
{
    // One @ with text on both sides, and no white space or control characters: a@b passes, a@b@c
    // does not.
    static const QRegularExpression address(QRegularExpression::anchoredPattern(R"([^@\s\p{C}]+@[^@\s\p{C}]+)"));
    if (email.size() > LongestCredential || !address.match(email).hasMatch())
        Refuse(BackendErrorCode::InvalidEmailAddress, "EMAIL NON VALIDA");
}

void RequirePhoneNumber(const QString& number)
{
    // 12345 passes; 1234 is too short, and +12345 fails for its sign.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9]{5,20}"));
    if (!digits.match(number).hasMatch())
        Refuse(BackendErrorCode::InvalidUsername, "NUMERO DI TELEFONO NON VALIDO");
}

QString UsernameOf(Database& db, const QString& player)
{
    return db.One<QString>("SELECT username FROM players WHERE id = ?", player).value_or(QString());
}

void AddCredentials(Services& services)
{
    // Registering is open to callers without an account; the other operations act on call.player.
    services.routes.Operation(OnRegisterUser, Access::Anyone);
    services.routes.Operation(OnAddUsernamePassword);
    services.routes.Operation(OnSetContactEmail);
    services.routes.Operation(OnLinkDevice);
    services.routes.Operation(OnUnlinkDevice);
    services.admin.Add("reset-password PLAYER", "Mails a new password to a player who has asked for one.",
                       ResetPassword);
}

} // namespace zarn::server
