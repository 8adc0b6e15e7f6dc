/*
 * Keeps one future per avatar name, so callers who ask for the same picture share one download.
 * LoadAvatarImage hands what the map cannot answer to LoadImage. Forgetting drops the entry before
 * it signals, so a listener that loads again at once gets a new download.
 */
#include "core/web/remote_images.h"

#include "core/web/back_end_manager.h"
#include "platform/base/files.h"

namespace zarn {

RemoteImages::RemoteImages(BackEndManager& web) : Owner(web.Clock()), web_(web) {}

Future<QImage> RemoteImages::LoadAvatarImage(const QString& folder, const QString& name)
{
    const auto known = avatarList_.constFind(name);
    // A pending download is shared as it is; one that ended in a null picture falls through, and
    // the new request replaces its entry.
    if (known != avatarList_.cend() && (!known->Peek() || !known->Peek()->isNull()))
        return *known;
    return avatarList_[name] = LoadImage(folder, name);
}

Future<QImage> RemoteImages::LoadImage(const QString& folder, const QString& name)
{
    // Names come from other players, and must not steer the request anywhere else.
    if (!IsPlainFileName(name))
        return Future<QImage>::Ready({});
    return web_.Get(folder + QUrl::toPercentEncoding(name)).Then(this, [](const HttpResponse& response) {
        // Bytes that cannot be decoded also give a null picture, so they count as a failure.
        return response.Ok() ? QImage::fromData(response.body) : QImage();
    });
}

void RemoteImages::Forget(const QString& name)
{
    avatarList_.remove(name);
    emit forgotten();
}

void RemoteImages::ForgetAll()
{
    avatarList_.clear();
    emit forgotten();
}

} // namespace zarn
