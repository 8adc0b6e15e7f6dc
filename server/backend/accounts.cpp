/*
 * Keeps the player records, their session tickets and their bans, and answers the calls that
 * change a nickname or an avatar. IssueTicket hands out a ticket and Authenticate turns it back
 * into a player id; both refuse a banned player, so a ban also stops tickets that were issued
 * before it. The nickname rules live in IsAcceptableNickname, which Rename enforces for its
 * callers. State is held in the database, and AddAccounts has to create the tables before the rest
 * can work.
 */
#include "server/backend/accounts.h"

#include "server/backend/player_data.h"
#include "server/backend/wallet.h"
#include "server/services.h"

#include <QRegularExpression>

namespace zarn::server {
namespace {

// Written in hex, an id has 16 characters, one more than an ordinary nickname may have, so the two
// cannot be confused.
constexpr qsizetype PlayerIdBytes = 8;
constexpr qsizetype TicketBytes = 32;
/// More than the devices of one player, each started a few times, use at once.
constexpr int TicketsKept = 32;
// Applies to the player's picture and to the team's separately.
constexpr qsizetype MaxPictureName = 64;

// SQLite lets a UNIQUE column hold many NULLs, so players without a nickname, login or email do
// not clash. NOCASE makes "Mario" and "MARIO" the same value, for ASCII letters only. The tickets
// table keeps its implicit rowid, by which IssueTicket tells new tickets from old ones. Deleting a
// player takes the tickets and the ban along, provided that foreign keys are switched on.
constexpr char Tables[] = R"(
    CREATE TABLE players (
        id TEXT PRIMARY KEY,
        created TEXT NOT NULL,
        display_name TEXT UNIQUE COLLATE NOCASE,
        avatar TEXT NOT NULL,
        device_digest BLOB UNIQUE,
        username TEXT UNIQUE COLLATE NOCASE,
        password_hash TEXT,
        email TEXT UNIQUE COLLATE NOCASE,
        contact_email TEXT);
    CREATE TABLE tickets (
        digest BLOB PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        expires TEXT NOT NULL);
    CREATE INDEX tickets_by_player ON tickets (player);
    CREATE TABLE bans (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        reason TEXT NOT NULL,
        until TEXT))";

// A ban without an end lasts until it is removed.
struct BanRow {
    QString reason;
    std::optional<QDateTime> until;
};
BOOST_DESCRIBE_STRUCT(BanRow, (), (reason, until))

void RefuseIfBanned(const Call& call, const QString& player)
{
    // A ban that has run out stays in the table and simply no longer matches.
    const auto ban = call.db.One<BanRow>(
        "SELECT reason, until FROM bans WHERE player = ? AND (until IS NULL OR until > ?)", player, call.now);
    if (!ban)
        return;
    // The quoted parts, UTC among them, are fixed text: the format does not convert the time.
    const QString end = ban->until ? ban->until->toString("'Fino al' dd-MM-yyyy HH:mm 'UTC'") : "A tempo indeterminato";
    throw Refusal{403, {BackendErrorCode::AccountBanned, "ACCOUNT BANNATO", {{ban->reason, {end}}}}};
}

// Judges the name by the powers of the player who will bear it, who need not be the caller. With
// NickSempreValido, 1 to 40 characters without control or other unprintable ones will do, and the
// list of bad words is not consulted. Otherwise it takes 1 to 15 ASCII letters and digits with no
// listed word inside. An empty name fails both ways.
bool IsAcceptableNickname(const Call& call, const QString& player, const QString& nickname)
{
    static const QRegularExpression ordinary(QRegularExpression::anchoredPattern("[A-Za-z0-9]{1,15}"));
    static const QRegularExpression printable(QRegularExpression::anchoredPattern(R"(\P{C}{1,40})"));
    if (call.services.PowersOf(player).NickSempreValido)
        return printable.match(nickname).hasMatch();
    const auto occurs = [&](const QString& word) {
        // An empty entry in the list would occur in every nickname and refuse them all. A word
        // counts anywhere and in either case: "abc" rules out "xABCy".
        return !word.isEmpty() && nickname.contains(word, Qt::CaseInsensitive);
    };
    return ordinary.match(nickname).hasMatch() && std::ranges::none_of(call.title.BadNickList.Items, occurs);
}

/// Other players' clients append the name to an address.
bool IsPictureName(const QString& name)
{
    // Either empty, or a word character followed by word characters, spaces, dots and hyphens.
    // "a.png" passes; "../a" and "a/b" do not.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(R"((\w[\w .-]*)?)"));
    return name.size() <= MaxPictureName && plain.match(name).hasMatch();
}

EmptyReply OnSetDisplayName(Call& call, const SetDisplayName& request)
{
    // A name that breaks the rules may always be mended.
    const QString current = FindProfile(call.db, call.player).value().DisplayName;
    // Three ways lead to a change: the current name is unacceptable (an empty one is), the player
    // has the power, or both the title's setting and the player's own allow it. Rename does not
    // ask for this permission, so it is checked here.
    RequireAllowed(!IsAcceptableNickname(call, call.player, current) ||
                       call.services.PowersOf(call.player).ChangeNickname ||
                       (call.title.Impostazioni.ConsentiCambioNickName && SettingsOf(call.db, call.player).CambioNick),
                   "CAMBIO NICKNAME NON CONSENTITO");
    Rename(call, call.player, request.DisplayName);
    return {};
}

EmptyReply OnSetAvatarUrl(Call& call, const SetAvatarUrl& request)
{
    // The field is itself a JSON text. What gets stored is the parsed value written out again, not
    // the string that the client sent.
    const auto avatar = FromJson<AvatarImageUrl>(request.AvatarUrl);
    Require(avatar && IsPictureName(avatar->Player) && IsPictureName(avatar->Team), "AVATAR NON VALIDO");
    call.db.Run("UPDATE players SET avatar = ? WHERE id = ?", ToJson(*avatar), call.player);
    return {};
}

} // namespace

QString CreatePlayer(Call& call)
{
    const QString player = call.services.random.Bytes(PlayerIdBytes).toHex().toUpper();
    // The nickname and the login stay NULL until Rename and SetCredentials fill them in.
    call.db.Run("INSERT INTO players (id, created, avatar) VALUES (?, ?, ?)", player, call.now,
                ToJson(AvatarImageUrl{.Player = DefaultAvatar}));
    for (const auto& [currency, amount] : call.services.config.Settings().StartingBalances)
        MoveBalance(call.db, player, currency, amount);
    return player;
}

std::optional<PlayerProfile> FindProfile(Database& db, const QString& player)
{
    return db.One<PlayerProfile>("SELECT id, display_name, avatar FROM players WHERE id = ?", player);
}

// Accepts an id or a nickname from the call's fields. The id is compared exactly, the nickname
// without regard to case.
QString PlayerNamedIn(const Call& call, const QString& field)
{
    const QString name = call.fields.Text(field);
    // A long nickname could equal another player's id. The comparison in ORDER BY is 0 for a
    // matching id and 1 otherwise, so the id comes first.
    return RequireFound(
        call.db.One<QString>("SELECT id FROM players WHERE id = ?1 OR display_name = ?1 ORDER BY id != ?1", name),
        "No player has the id or nickname " + name);
}

void Rename(Call& call, const QString& player, const QString& nickname)
{
    Require(IsAcceptableNickname(call, player, nickname), "NICKNAME NON ACCETTABILE");
    // The player's own row is left out, so that "mario" can become "Mario". Asking first gives the
    // client a code of its own, where the UNIQUE column would merely make the update fail.
    if (call.db.Exists("SELECT 1 FROM players WHERE display_name = ? AND id != ?", nickname, player))
        Refuse(BackendErrorCode::NameNotAvailable, "NICKNAME GIÀ IN USO");
    call.db.Run("UPDATE players SET display_name = ? WHERE id = ?", nickname, player);
}

// Sets the three login fields together, or none of them if the username or the email belongs to
// someone else. The password arrives already hashed.
void SetCredentials(Database& db, const QString& player, const QString& username, const QString& passwordHash,
                    const QString& email)
{
    if (db.Exists("SELECT 1 FROM players WHERE username = ? AND id != ?", username, player))
        Refuse(BackendErrorCode::UsernameNotAvailable, "USERNAME GIÀ IN USO");
    if (db.Exists("SELECT 1 FROM players WHERE email = ? AND id != ?", email, player))
        Refuse(BackendErrorCode::EmailAddressNotAvailable, "EMAIL GIÀ IN USO");
    // An empty email is stored as NULL. As an empty string, it would clash with the second player
    // who gave none.
    db.Run("UPDATE players SET username = ?, password_hash = ?, email = nullif(?, '') WHERE id = ?", username,
           passwordHash, email, player);
}

void Ban(Database& db, const QString& player, const QString& reason, const std::optional<QDateTime>& until)
{
    // There is one row per player, so a new ban replaces the old one, even one that would have
    // lasted longer.
    db.Run("REPLACE INTO bans VALUES (?, ?, ?)", player, reason, until);
}

// Returns the ticket itself, 64 hex characters, while the table receives only its digest; it
// cannot be read back later. A banned player is refused before anything is written.
QString IssueTicket(Call& call, const QString& player)
{
    RefuseIfBanned(call, player);
    const QString ticket = call.services.random.Bytes(TicketBytes).toHex();
    call.db.Run("DELETE FROM tickets WHERE player = ? AND expires <= ?", player, call.now);
    // Inserted before the surplus is deleted: the new row has the player's highest rowid and so is
    // among the 32 kept. A player with 32 live tickets loses the oldest.
    call.db.Run("INSERT INTO tickets VALUES (?, ?, ?)", Digest(ticket), player,
                call.now.addDays(call.services.config.Settings().TicketDays));
    // The client signs in at every start, and a ticket lasts for weeks: only the newest of an account stay, so that a
    // loop of sign-ins cannot fill the disk.
    call.db.Run("DELETE FROM tickets WHERE player = ?1 AND rowid NOT IN "
                "(SELECT rowid FROM tickets WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)",
                player, TicketsKept);
    return ticket;
}

QString Authenticate(const Call& call, const QString& ticket)
{
    // A ticket that is unknown, expired or pushed out by newer ones finds no row, and the client
    // gets the same answer for all three. The expiry moment itself no longer counts as valid,
    // which matches the deletion in IssueTicket.
    const auto player =
        call.db.One<QString>("SELECT player FROM tickets WHERE digest = ? AND expires > ?", Digest(ticket), call.now);
    if (!player)
        Refuse(BackendErrorCode::NotAuthenticated, "ACCESSO SCADUTO, ENTRA DI NUOVO");
    // Checked again on each use, since the ban may be newer than the ticket.
    RefuseIfBanned(call, *player);
    return *player;
}

void AddAccounts(Services& services)
{
    services.db.Migrate("accounts", {Tables});
    services.routes.Operation(OnSetDisplayName);
    services.routes.Operation(OnSetAvatarUrl);
}

} // namespace zarn::server
