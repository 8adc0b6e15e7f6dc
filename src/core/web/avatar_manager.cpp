/*
 * Turns an avatar reference into an image for QML. A change of subject recomputes the folder and
 * file name, and only a different location starts a load. The stored location also tells a late
 * picture from the current one.
 */
#include "core/web/avatar_manager.h"

#include "core/core.h"

namespace zarn {

PictureLocation LocateAvatar(const ServerUrl& urls, const AvatarImageUrl& reference, const QString& playerId,
                             bool showTeam)
{
    if (showTeam)
        return {urls.TeamImageUrl, reference.Team + ".png"};
    if (reference.Custom)
        return {urls.CustomAvatarImageUrl, playerId + ".png"};
    return {urls.AvatarImageUrl, reference.Player};
}

void AvatarManager::componentComplete()
{
    core_ = &Exposed<Session>(qmlEngine(this))->core;
    connect(this, &AvatarManager::subjectChanged, this, &AvatarManager::ShowAvatar);
    // The location is cleared first; otherwise ShowAvatar would find it unchanged and keep the
    // forgotten picture.
    connect(&core_->images, &RemoteImages::forgotten, this, [this] {
        location_ = {};
        ShowAvatar();
    });
    ShowAvatar();
}

AvatarImageUrl AvatarManager::Reference() const
{
    if (reference_.typeId() == QMetaType::QString)
        return FromJson<AvatarImageUrl>(reference_.toString()).value_or(AvatarImageUrl{});
    const auto fields = reference_.value<QVariantMap>();
    return {fields["Custom"].toBool(), fields["Player"].toString(), fields["Team"].toString()};
}

void AvatarManager::ShowAvatar()
{
    const PictureLocation location = LocateAvatar(core_->web.Urls(), Reference(), playerId_, showTeam_);
    // The new location is stored before the comparison. Setting several properties in turn thus
    // costs a load only when the resulting picture differs.
    if (std::exchange(location_, location) == location)
        return;
    image_ = {};
    emit imageChanged();
    core_->images.LoadAvatarImage(location.folder, location.name)
        .Then(&core_->images, [self = QPointer(this), location](const QImage& image) {
            // The load belongs to the image store and can outlive the widget, hence the guarded
            // pointer. If the subject moved from A to B meanwhile, A's late picture is dropped.
            if (!self || self->location_ != location)
                return;
            self->image_ = image;
            emit self->imageChanged();
        });
}

} // namespace zarn
