#pragma once

#include "platform/base/future.h"
#include "platform/ui/singleton.h"

#include <QImage>

namespace zarn {

/// Lets the player pick a picture. The window shows the system's picker while `picking` is set.
class Gallery : public QObject {
    Q_OBJECT
    ZARN_QML_SINGLETON(Gallery)
    Q_PROPERTY(bool picking READ Picking NOTIFY pickingChanged)

public:
    explicit Gallery(QObject* parent) : QObject(parent) {}

    /// The picture, reduced to `longestSide`; a null one when nothing was chosen or the file is no picture.
    Future<QImage> Pick(int longestSide);

    bool Picking() const { return pick_.has_value(); }
    /// An empty address means that the player chose nothing.
    Q_INVOKABLE void Chosen(const QUrl& file);

signals:
    void pickingChanged();

private:
    std::optional<Future<QImage>> pick_;
    int longestSide_ = 0;
};

/// Encodes a picture for a file or an upload.
QByteArray EncodeImage(const QImage& image, const char* format = "png");

} // namespace zarn
