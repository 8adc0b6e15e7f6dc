/*
 * Keeps a chosen picture in memory and in its file.
 */
#include "shell/settings/skins.h"

namespace zarn {

const QImage& Skin::Image()
{
    // A failed read stores a null image, so the file is not tried again at every call.
    if (!image_)
        image_ = QImage::fromData(files_.Read(fileName_).value_or(QByteArray()));
    return *image_;
}

void Skin::Choose(const QImage& image, const QByteArray& png)
{
    image_ = image;
    if (!files_.Write(fileName_, png))
        qWarning("%s could not be saved", qUtf8Printable(fileName_));
    emit changed();
}

} // namespace zarn
