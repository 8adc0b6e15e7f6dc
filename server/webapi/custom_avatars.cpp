// A player's own pictures: sent, reviewed by an operator, and published once approved.

#include "core/records/account_records.h"
#include "platform/base/files.h"
#include "server/backend/accounts.h"
#include "server/backend/player_data.h"
#include "server/backend/wallet.h"
#include "server/services.h"
#include "server/webapi/site_files.h"

namespace zarn::server {
namespace {

// Pictures of every state count. With 19 stored one more can be sent; with 20 the player must
// delete one first.
constexpr int MostPictures = 20;

// AUTOINCREMENT never hands out an id again, so an ID that an operator has noted cannot come to
// mean a later picture.
constexpr char Tables[] = R"(
    CREATE TABLE custom_avatars (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        png BLOB NOT NULL,
        state INTEGER NOT NULL);
    CREATE INDEX custom_avatars_by_player ON custom_avatars (player))";

// A picture is sent first and paid for with the next call, so the operator and its owner see it only once it is paid
// for. A picture that was never paid for gives way to the next one sent.
constexpr char PaidColumn[] = "ALTER TABLE custom_avatars ADD COLUMN paid INTEGER NOT NULL DEFAULT 1";

struct PictureRow {
    int id = 0;
    QString player;
    QByteArray png;
    int state = 0;
    bool paid = false;
};
// The members stand in the order of the table's columns, which the queries with * depend on. The
// column paid is last because ALTER TABLE appends it.
BOOST_DESCRIBE_STRUCT(PictureRow, (), (id, player, png, state, paid))

QString PublicPath(const QString& player)
{
    return "/ZARN/CustomAvatar/" + player + ".png";
}

ImpostazioniPlayer SettingsOf(const Call& call)
{
    return ReadUserData<ImpostazioniPlayer>(call.db, call.player, UserDataKey::Impostazioni);
}

// Needs both a premium account and the player's setting. Publish asks again, so a player who has
// lost either since the upload cannot publish a picture approved earlier.
void RequireEntitled(const Call& call)
{
    RequireAllowed(ReadUserData<ZarnAccount>(call.db, call.player, UserDataKey::Account).Premium() &&
                       SettingsOf(call).AbilitaCarimentoAvatar,
                   "AVATAR PERSONALIZZATO NON DISPONIBILE");
}

void UploadAvatar(Call& call)
{
    const QString player = call.OwnId();
    RequireEntitled(call);
    const QByteArray png = UploadedPng(call.fields, "AVATAR");
    // Must come before the checks below: an unpaid picture may be in the state InVerifica, and
    // would block the very upload that is to replace it.
    call.db.Run("DELETE FROM custom_avatars WHERE player = ? AND NOT paid", player);
    // A rejected picture blocks new ones as a waiting one does, until its owner removes it with
    // EliminaAvatar.
    Require(!call.db.Exists("SELECT 1 FROM custom_avatars WHERE player = ? AND state != ?", player,
                            AvatarDataModel::Approvato),
            "UN'ALTRA FOTO È IN VERIFICA O RESPINTA");
    Require(call.db.One<int>("SELECT count(*) FROM custom_avatars WHERE player = ?", player) < MostPictures,
            "TROPPE FOTO CARICATE");
    // This only spares the player an upload he cannot pay for. The gems are taken in CompraAvatar,
    // where the balance may be different by then.
    if (BalanceOf(call.db, player, GemmeCode) < call.title.Impostazioni.AvatarPersonalizzato.Gemme)
        Refuse(BackendErrorCode::InsufficientFunds, "SALDO INSUFFICIENTE");

    // The form's APPROVATO is only the client's word.
    const int state = SettingsOf(call).ApprovaSempreAvatar ? AvatarDataModel::Approvato : AvatarDataModel::InVerifica;
    // NULL lets SQLite choose the id, and the final 0 marks the picture as unpaid. Even one
    // approved at once stays out of the lists until it is paid for.
    call.db.Run("INSERT INTO custom_avatars VALUES (NULL, ?, ?, ?, 0)", player, png, state);
}

void CompraAvatar(FunctionCall& call)
{
    const int price = call.title.Impostazioni.AvatarPersonalizzato.Gemme;
    // Both bounds are the price, so the amount that the client names must equal it.
    const int gems = call.fields.Int("Gemme", price, price);
    // Marking comes before spending: a repeated call finds no unpaid picture and is refused before
    // it can take gems again. When there is none, min(id) is NULL and matches no row.
    RequireFound(call.db.One<int>("UPDATE custom_avatars SET paid = 1 WHERE id = (SELECT min(id) FROM custom_avatars "
                                  "WHERE player = ? AND NOT paid) RETURNING id",
                                  call.player),
                 "NESSUNA FOTO DA PAGARE");
    Spend(call.db, call.player, GemmeCode, gems);
}

std::vector<AvatarDataModel> LoadAvatar(Call& call)
{
    std::vector<AvatarDataModel> pictures;
    // Oldest first, in Base64 because JSON cannot carry raw bytes.
    for (const auto& row :
         call.db.All<PictureRow>("SELECT * FROM custom_avatars WHERE player = ? AND paid ORDER BY id", call.OwnId()))
        pictures.push_back({row.id, row.png.toBase64(), row.state});
    return pictures;
}

void EliminaAvatar(Call& call)
{
    // The owner is part of the condition, so another player's picture looks the same as one that
    // does not exist.
    RequireFound(call.db.One<int>("DELETE FROM custom_avatars WHERE id = ? AND player = ? RETURNING id",
                                  call.fields.Int("ID"), call.player),
                 "FOTO NON TROVATA");
}

void Publish(Call& call)
{
    RequireEntitled(call);
    const QByteArray png = UploadedPng(call.fields, "myimage");
    // The client sends the picture again, and it must equal an approved and paid one byte for
    // byte. The same image encoded differently is refused.
    RequireAllowed(call.db.Exists("SELECT 1 FROM custom_avatars WHERE player = ? AND png = ? AND state = ? AND paid",
                                  call.player, png, AvatarDataModel::Approvato),
                   "FOTO NON ANCORA APPROVATA");
    PublishFile(call.db, call.player, PublicPath(call.player), png);
}

void CheckReference(Call& call, const SetAvatarUrl& request)
{
    // AvatarUrl holds JSON, and text that cannot be parsed counts as a default AvatarImageUrl. The
    // file looked up is always the caller's own, so nobody can claim a custom avatar on the
    // strength of another's.
    if (FromJson<AvatarImageUrl>(request.AvatarUrl).value_or(AvatarImageUrl{}).Custom)
        RequireAllowed(ServeFile(call.db, PublicPath(call.player)).has_value(), "NESSUN AVATAR PUBBLICATO");
}

// The file and the profile's flag go together, or the profile would still point to a picture that
// is gone. SQLite has no boolean type, so json('false') is needed to store a JSON false instead of
// 0.
void Withdraw(Database& db, const QString& player)
{
    WithdrawFile(db, PublicPath(player));
    db.Run("UPDATE players SET avatar = json_set(avatar, '$.Custom', json('false')) WHERE id = ?", player);
}

QString ListWaiting(Call& call)
{
    QStringList lines;
    for (const auto& row : call.db.All<PictureRow>("SELECT * FROM custom_avatars WHERE state = ? AND paid",
                                                   AvatarDataModel::InVerifica)) {
        lines.append(QString("%1 %2 %3").arg(row.id).arg(row.player, FindProfile(call.db, row.player)->DisplayName));
        // Each file is named after its picture, such as 17.png for the one that "approve-avatar
        // 17" approves.
        if (call.fields.Has("FOLDER"))
            Require(DiskFiles(call.fields.Text("FOLDER", 4096)).Write(QString("%1.png").arg(row.id), row.png),
                    "The folder cannot be written");
    }
    return lines.isEmpty() ? "No picture is waiting" : lines.join(u'\n');
}

// An unpaid picture is reported as missing. The earlier state does not matter, so a decision can
// be reversed, and the returned row already has the new state.
PictureRow Review(Call& call, int state)
{
    return RequireFound(call.db.One<PictureRow>("UPDATE custom_avatars SET state = ? WHERE id = ? AND paid RETURNING *",
                                                state, call.fields.Int("ID")),
                        "There is no such picture");
}

QString Approve(Call& call)
{
    return "Approved for " + Review(call, AvatarDataModel::Approvato).player;
}

QString Reject(Call& call)
{
    const PictureRow row = Review(call, AvatarDataModel::Respinto);
    // The player may be showing another approved picture, which must stay. Only the rejected one
    // is taken down.
    if (const auto shown = ServeFile(call.db, PublicPath(row.player)); shown && shown->body == row.png)
        Withdraw(call.db, row.player);
    return "Rejected for " + row.player;
}

QString Remove(Call& call)
{
    const QString player = PlayerNamedIn(call);
    const HttpResponse shown = RequireFound(ServeFile(call.db, PublicPath(player)), "This player has no custom avatar");
    // Without this the picture would still be approved, and the player could publish it again at
    // once. The bytes shown identify the row, so they are read before Withdraw removes the file.
    call.db.Run("UPDATE custom_avatars SET state = ? WHERE player = ? AND png = ?", AvatarDataModel::Respinto, player,
                shown.body);
    Withdraw(call.db, player);
    return player + " has his stock avatar again";
}

} // namespace

void AddCustomAvatars(Services& services)
{
    // The order matters: PaidColumn alters the table that Tables creates.
    services.db.Migrate("custom_avatars", {Tables, PaidColumn});
    services.functions.Add("COMPRA_AVATAR_4104", CompraAvatar);
    services.routes.Post("/ZARN/Api/Users/UploadAvatar.php", UploadAvatar);
    services.routes.Get("/ZARN/Api/Users/LoadAvatar.php", LoadAvatar);
    services.routes.Post("/ZARN/Api/Users/EliminaAvatar.php", EliminaAvatar);
    services.routes.Post("/ZARN/CustomAvatar/Upload.php", Publish);
    services.routes.AddCheck(CheckReference);
    services.admin.Add("avatars [FOLDER]", "Lists the pictures that wait for review, and saves them in FOLDER.",
                       ListWaiting);
    services.admin.Add("approve-avatar ID", "Lets its owner use a picture.", Approve);
    services.admin.Add("reject-avatar ID", "Refuses a picture.", Reject);
    services.admin.Add("remove-avatar PLAYER", "Rejects the custom avatar that a player is showing.", Remove);
}

} // namespace zarn::server
