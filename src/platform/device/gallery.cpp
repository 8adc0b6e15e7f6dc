/*
 * Turns the picker's answer into a future: Pick stores an unresolved one and so raises the picking
 * flag, and Chosen takes it out, which lowers the flag, and resolves it with the decoded picture.
 */
#include "platform/device/gallery.h"

#include <QBuffer>
#include <QImageReader>
#include <QQmlFile>

namespace zarn {

Future<QImage> Gallery::Pick(int longestSide)
{
    longestSide_ = longestSide;
    const Future<QImage> pick = pick_.emplace();
    emit pickingChanged();
    return pick;
}

void Gallery::Chosen(const QUrl& file)
{
    // Emptied before the signal, so that listeners read the flag as false. A second answer to the
    // same pick finds nothing here and is ignored.
    const auto pick = std::exchange(pick_, std::nullopt);
    if (!pick)
        return;
    emit pickingChanged();

    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(file));
    reader.setAutoTransform(true);
    // With a limit of 1000, a picture of 4000 by 3000 is read as 1000 by 750; one within the limit
    // is not enlarged.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > longestSide_)
        reader.setScaledSize(size.scaled(longestSide_, longestSide_, Qt::KeepAspectRatio));
    pick->Resolve(reader.read());
}

QByteArray EncodeImage(const QImage& image, const char* format)
{
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

} // namespace zarn
