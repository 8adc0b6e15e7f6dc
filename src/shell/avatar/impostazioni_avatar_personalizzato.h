/*
 * Declares the popup for the player's own pictures: the rows already sent, the picked picture that
 * is still to be sent, and the flags for the two panels. Start() loads the list, which is loaded
 * again after a paid upload or a deletion, so the rows follow the server and are not edited in
 * place.
 */
#pragma once

#include "core/core.h"
#include "core/records/account_records.h"
#include "platform/ui/row_model.h"

#include <QImage>

namespace zarn {

/// The player's own pictures: he sends one for review, and shows one of those that were approved.
class ImpostazioniAvatarPersonalizzato : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QVariant settings READ Settings CONSTANT)
    Q_PROPERTY(zarn::RowModel* listaAvatar READ ListaAvatar CONSTANT)
    Q_PROPERTY(QImage avatar MEMBER customTexture_ NOTIFY changed)
    Q_PROPERTY(bool addPanel MEMBER addPanel_ NOTIFY changed)
    Q_PROPERTY(bool avvertenzePanel MEMBER avvertenzePanel_ NOTIFY changed)

public:
    static constexpr char Path[] = "PopUpImpostazioniAvatarPersonalizzato";

    explicit ImpostazioniAvatarPersonalizzato(Core& core) : Screen(core.navigator), core_(core) {}

    QVariant Settings() const { return ToVariant(core_.title.Impostazioni.AvatarPersonalizzato); }
    RowModel* ListaAvatar() { return &listaAvatar_; }

    // Decodes the picture anew on each call. An id that is not in the list gives a null image.
    Q_INVOKABLE QImage ImageOf(int id) const { return QImage::fromData(PngOf(id)); }

    Q_INVOKABLE void OnClickLoadImage();
    Q_INVOKABLE void OnClickConferma() { ShowAvvertenze(true); }
    Q_INVOKABLE void OnClikCloseAvvertenze() { ShowAvvertenze(false); }
    Q_INVOKABLE void OnClickInvia();
    Q_INVOKABLE void OnClickSeleziona(int id);
    Q_INVOKABLE void OnClickElimina(int id);
    // Leaves one level at a time: open warnings are closed first, and the popup itself only when
    // they are not shown.
    void Back() override;

protected:
    void Start() override { LoadAvatars(); }

private:
    /// Empty for an id that is not in the list.
    QByteArray PngOf(int id) const;
    void LoadAvatars();
    void ShowAvatars(std::optional<std::vector<AvatarDataModel>> avatars);
    void ShowAvvertenze(bool shown);
    void Send(int price);

    Core& core_;
    // Kept beside the rows because those lack the state value and the image data. Only
    // ShowAvatars() sets it, so the ids in both agree.
    std::vector<AvatarDataModel> avatars_;
    RowModel listaAvatar_{this, "Id"};
    QImage customTexture_;
    bool addPanel_ = false;
    bool avvertenzePanel_ = false;
};

} // namespace zarn
