#include "platform/ui/canvas.h"

#include <QDebug>

namespace zarn {

QImage Ui::Art(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (const QImage* cached = art_[name])
        return *cached;

    QImage image(assets_.filePath("images/" + name + (name.contains(u'.') ? "" : ".png")));
    if (image.isNull())
        qWarning() << "There is no picture" << name;
    else if (image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    art_.insert(name, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace zarn
