#pragma once

#include "platform/base/future.h"

#include <QHash>
#include <QImage>

namespace zarn {

class BackEndManager;

/// Downloads avatars and logos, each once per run. A picture is known by its file name alone.
class RemoteImages : public Owner {
    Q_OBJECT

public:
    explicit RemoteImages(BackEndManager& web);

    /// A null picture when the name is empty or the download fails; a failure is tried again at the next call.
    Future<QImage> LoadAvatarImage(const QString& folder, const QString& name);
    /// The same without the cache.
    Future<QImage> LoadImage(const QString& folder, const QString& name);

    /// Has the picture downloaded again by whoever shows it.
    void Forget(const QString& name);
    void ForgetAll();

signals:
    void forgotten();

private:
    BackEndManager& web_;
    QHash<QString, Future<QImage>> avatarList_;
};

} // namespace zarn
