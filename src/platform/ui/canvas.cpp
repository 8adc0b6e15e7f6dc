/*
 * Decodes pictures and keeps them in a cache bounded by bytes. Preload starts decoding on other
 * threads; Art takes over such a result, waiting for it if need be, or else reads the file itself.
 * LoadAhead creates one component for each view and keeps it.
 */
#include "platform/ui/canvas.h"

#include <QDebug>

namespace zarn {
namespace {

QImage ReadPicture(const QString& path)
{
    QImage image(path);
    if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

QImage Ui::Art(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (const QImage* cached = art_[name])
        return *cached;

    const QString path = assets_.filePath("images/" + name + (name.contains(u'.') ? "" : ".png"));
    const auto preloaded = preloading_.extract(name);
    const QImage image = preloaded ? preloaded.mapped().get() : ReadPicture(path);
    if (image.isNull())
        qWarning() << "There is no picture" << name;
    // A 1280 by 720 picture at four bytes a pixel costs 3686400, so six fit in 24 << 20. A missing
    // picture is stored as a null image at cost 0, and is not looked for again while it stays
    // cached.
    art_.insert(name, new QImage(image), image.sizeInBytes());
    return image;
}

void Ui::Preload(const QStringList& prefixes)
{
    QStringList patterns;
    for (const QString& prefix : prefixes)
        patterns << prefix + "*.png" << prefix + "*.jpg";
    for (const QFileInfo& file : QDir(assets_.filePath("images")).entryInfoList(patterns, QDir::Files)) {
        // Named as Art names them.
        const QString name = file.suffix() == u"png" ? file.completeBaseName() : file.fileName();
        if (!art_.contains(name) && !preloading_.contains(name))
            preloading_[name] = std::async(std::launch::async, ReadPicture, file.filePath());
    }
}

void Ui::LoadAhead(const QList<QUrl>& views)
{
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return;
    for (const QUrl& view : views) {
        if (!loadedAhead_.contains(view))
            loadedAhead_[view] = new QQmlComponent(engine, view, QQmlComponent::Asynchronous, engine);
    }
}

} // namespace zarn
