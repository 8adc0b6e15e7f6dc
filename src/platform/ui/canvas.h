#pragma once

#include "platform/base/files.h"
#include "platform/base/numbers.h"

#include <QCache>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSizeF>

#include <future>

namespace zarn {

/// Views are laid out on a canvas of at least this size, which is scaled to fill the window.
inline constexpr QSize DesignSize(1280, 720);

inline qreal CanvasScale(QSizeF window)
{
    return std::min(window.width() / DesignSize.width(), window.height() / DesignSize.height());
}

/// What every view needs from C++: the canvas scale, where the pictures and fonts are, and how numbers are written.
class Ui : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE qreal ScaleFor(qreal width, qreal height) const { return CanvasScale({width, height}); }
    Q_INVOKABLE QUrl Asset(const QString& path) const { return QUrl::fromLocalFile(assets_.filePath(path)); }
    /// One of the game's pictures; a name without an extension is a PNG's. Null for the empty name.
    Q_INVOKABLE QImage Art(const QString& name);
    /// Decodes in the background the pictures whose names start with one of the prefixes, for a scene that is soon to
    /// follow.
    Q_INVOKABLE void Preload(const QStringList& prefixes);
    /// Loads and compiles views on the engine's loader thread, for a scene that is soon to follow, so that it opens
    /// with its types ready.
    Q_INVOKABLE void LoadAhead(const QList<QUrl>& views);
    Q_INVOKABLE QString Number(double value) const { return Grouped(qint64(value)); }
    /// With a "+" before a gain.
    Q_INVOKABLE QString Signed(double value) const { return (value > 0 ? "+" : "") + Number(value); }
    Q_INVOKABLE QString Price(double euros) const { return EuroPrice(euros); }

private:
    QDir assets_{ShareFolder().filePath("client")};
    QCache<QString, QImage> art_{24 << 20}; // costs are in bytes
    std::map<QString, std::future<QImage>> preloading_;
    /// Kept, since the engine drops compiled types that nothing holds.
    std::map<QUrl, QQmlComponent*> loadedAhead_;
};

} // namespace zarn
