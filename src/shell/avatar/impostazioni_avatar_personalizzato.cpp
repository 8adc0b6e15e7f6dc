/*
 * Takes the player's own pictures from the gallery to a square avatar, sends them for review
 * against gems, and publishes an approved one. The fetched list is kept both as full records, for
 * the image bytes, and as light rows for the view, and ShowAvatars() replaces the two together.
 * Sending and publishing split their follow-up: what must happen even after the popup closes is
 * tied to the cloud service, and what only touches the screen is tied to the popup.
 */
#include "shell/avatar/impostazioni_avatar_personalizzato.h"

namespace zarn {
namespace {

constexpr int LongestPickedSide = 1000;
constexpr QSize AvatarSize(256, 256);

// A row for the view. The state is spread over three flags, and the image data is left out because
// ImageOf() supplies it by id.
struct AvatarItem {
    int Id = 0;
    bool InVerifica = false;
    bool Approvato = false;
    bool Respinto = false;
};
BOOST_DESCRIBE_STRUCT(AvatarItem, (), (Id, InVerifica, Approvato, Respinto))

/// The middle of the picture, so that a photo keeps its proportions. It is drawn anew, which leaves behind whatever
/// else the file said, such as where it was taken.
QImage AvatarOf(const QImage& picked)
{
    // The cut starts at half of what is left over on each axis: a picture of 1000 by 600 gives a
    // side of 600, taken from x 200 and y 0.
    const int side = std::min(picked.width(), picked.height());
    const QImage square = picked.copy((picked.width() - side) / 2, (picked.height() - side) / 2, side, side)
                              .scaled(AvatarSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    // A QImage built over raw bits only borrows them, and square is destroyed on return, so the
    // final copy() is what gives the result its own pixels.
    return QImage(square.constBits(), square.width(), square.height(), square.format()).copy();
}

} // namespace

QByteArray ImpostazioniAvatarPersonalizzato::PngOf(int id) const
{
    const auto avatar = std::ranges::find(avatars_, id, &AvatarDataModel::Id);
    return avatar == avatars_.end() ? QByteArray() : QByteArray::fromBase64(avatar->DataImage.toLatin1());
}

void ImpostazioniAvatarPersonalizzato::LoadAvatars()
{
    // Empties the list and hides the add panel until the answer arrives, so no stale picture can
    // be chosen in the meantime.
    ShowAvatars(std::nullopt);
    SetBusy(true);
    core_.web.Get(core_.web.Urls().Users + "LoadAvatar.php", {{"PLAYFABID", core_.player.Id()}})
        .Then(this, [this](const HttpResponse& response) {
            SetBusy(false);
            ShowAvatars(ReadRows<AvatarDataModel>(response));
        });
}

void ImpostazioniAvatarPersonalizzato::ShowAvatars(std::optional<std::vector<AvatarDataModel>> avatars)
{
    avatars_ = avatars.value_or(std::vector<AvatarDataModel>());
    std::vector<AvatarItem> items;
    for (const AvatarDataModel& avatar : avatars_) {
        items.push_back({avatar.Id, avatar.Stato == AvatarDataModel::InVerifica,
                         avatar.Stato == AvatarDataModel::Approvato, avatar.Stato == AvatarDataModel::Respinto});
    }
    listaAvatar_.Assign(items);
    // No value means that no list is known, as while loading, and keeps the panel hidden. A known
    // but empty list is different: all_of() holds for it, so a player without pictures may add
    // one. A single picture that is not approved hides the panel.
    addPanel_ = avatars && std::ranges::all_of(items, &AvatarItem::Approvato);
    emit changed();
}

void ImpostazioniAvatarPersonalizzato::OnClickLoadImage()
{
    core_.gallery.Pick(LongestPickedSide).Then(this, [this](const QImage& picked) {
        if (picked.isNull())
            return;
        customTexture_ = AvatarOf(picked);
        emit changed();
    });
}

void ImpostazioniAvatarPersonalizzato::OnClickInvia()
{
    const int price = core_.title.Impostazioni.AvatarPersonalizzato.Gemme;
    // An amount equal to the price is enough. The same price is captured for Send(), so the sum
    // charged is the one compared here even if the configuration changes while the dialog is open.
    if (core_.currencies.Gemme.Amount() < price)
        return core_.dialogs.Toast("GEMME NON DISPONIBILI", 3);
    core_.dialogs.Confirm("INVIA AVATAR",
                          "Desideri inviare l'Avatar per la verifica?\n Il prossimo invio sarà disponibile dopo "
                          "l'approvazione",
                          this, [this, price] { Send(price); });
}

void ImpostazioniAvatarPersonalizzato::Send(int price)
{
    ShowAvvertenze(false);
    SetBusy(true);

    // A picture that arrived is paid for, whether or not this popup is still open. Until it is, nobody sees it, and
    // the next one sent takes its place.
    const Future<bool> paid;
    // The upload comes before the purchase, so a failed upload costs nothing. The callbacks
    // capture the core and not this, because the popup may be gone when they run.
    core_.web.UploadImageToDataBase(customTexture_).Then(&core_.cloud, [&core = core_, price, paid](bool arrived) {
        if (!arrived)
            return paid.Resolve(false);
        core.images.ForgetAll();
        core.cloud.CompraAvatar(price).Then(&core.cloud, [&core, paid](bool done) {
            if (!done)
                core.dialogs.Toast("NON POSSIBILE, RIPROVA", 3);
            paid.Resolve(done);
        });
    });

    // The future is resolved on the failed upload too, otherwise the popup would stay busy. After
    // a failure the picked picture is kept, so the player can send it again without picking it
    // anew.
    paid.Then(this, [this](bool done) {
        SetBusy(false);
        if (!done)
            return;
        customTexture_ = {};
        LoadAvatars();
    });
}

void ImpostazioniAvatarPersonalizzato::OnClickSeleziona(int id)
{
    // Together with the busy state set below, this keeps a second tap from publishing while the
    // first upload is still running.
    if (Busy())
        return;
    SetBusy(true);
    // The very bytes that were approved: the server publishes no others.
    const FormFile file{"myimage", core_.player.Id() + ".png", "image/png", PngOf(id)};
    const auto published =
        core_.web.Send(MultipartRequest(core_.web.Urls().CustomAvatarImageUrl + "Upload.php", {}, file));

    published.Then(&core_.cloud, [&core = core_, name = file.fileName](const HttpResponse& response) {
        if (!response.Ok())
            return core.dialogs.Toast(response.ErrorText(), 3);
        // The file name is the player's id, the same for every picture he publishes, so an image
        // cached under it would otherwise hide the new one.
        core.images.Forget(name);
        core.player.avatarImageUrl.Custom = true;
        core.cloud.AggionaAvatarUrl();
    });

    published.Then(this, [this](const HttpResponse& response) {
        SetBusy(false);
        if (response.Ok())
            Close();
    });
}

void ImpostazioniAvatarPersonalizzato::OnClickElimina(int id)
{
    core_.dialogs.Confirm("ELIMINA AVATAR", "Confermi Eliminazione?", this, [this, id] {
        core_.web.DeleImageToDataBase(id).Then(this, [this](bool deleted) {
            if (deleted)
                LoadAvatars();
        });
    });
}

void ImpostazioniAvatarPersonalizzato::Back()
{
    if (avvertenzePanel_)
        ShowAvvertenze(false);
    else
        Close();
}

void ImpostazioniAvatarPersonalizzato::ShowAvvertenze(bool shown)
{
    avvertenzePanel_ = shown;
    emit changed();
}

} // namespace zarn
