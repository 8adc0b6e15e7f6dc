#pragma once

#include "platform/base/files.h"
#include "platform/ui/singleton.h"

#include <QImage>

namespace zarn {

/// A picture that the player has chosen in place of a built-in one. A file carries it to the next run.
class Skin : public QObject {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(QImage image READ Image NOTIFY changed)
    Q_PROPERTY(bool chosen READ Chosen NOTIFY changed)

public:
    Skin(Files& files, QString fileName) : files_(files), fileName_(std::move(fileName)) {}

    /// Null when the file is missing or damaged. It is read when first asked for.
    const QImage& Image();
    bool Chosen() { return !Image().isNull(); }

    /// `png` is `image`, encoded.
    void Choose(const QImage& image, const QByteArray& png);
    bool Is(const QByteArray& png) const { return files_.Read(fileName_) == png; }

signals:
    void changed();

private:
    Files& files_;
    QString fileName_;
    std::optional<QImage> image_;
};

/// The background of the shell's scenes and the cloth of the match tables.
class Skins : public QObject {
    Q_OBJECT
    ZARN_QML_SINGLETON(Skins)
    Q_PROPERTY(zarn::Skin* sfondo READ Sfondo CONSTANT)
    Q_PROPERTY(zarn::Skin* tavolo READ Tavolo CONSTANT)

public:
    explicit Skins(Files& files) : sfondo_(files, "Sfondo.png"), tavolo_(files, "Tavolo.png") {}

    Skin* Sfondo() { return &sfondo_; }
    Skin* Tavolo() { return &tavolo_; }

private:
    Skin sfondo_;
    Skin tavolo_;
};

} // namespace zarn
