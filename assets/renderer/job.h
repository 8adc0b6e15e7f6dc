#pragma once

#include <QDir>
#include <QImage>
#include <QString>

#include <functional>
#include <stdexcept>

namespace zarn::assets {

/// Whatever stops a group from being rendered; it fails the build.
struct RenderError : std::runtime_error {
    explicit RenderError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// One run of a group: where its sources are, and the root of the tree that it writes into.
class Job {
public:
    Job(const QString& sourceDir, const QString& outDir) : source(sourceDir), out(outDir) {}

    /// The text of a file, named relative to the group's folder or absolutely.
    QString Read(const QString& path) const;
    /// The names, without extension and sorted, of the SVG files in a folder of the group.
    QStringList Drawings(const QString& folder) const;

    QString OutPath(const QString& path) const { return QDir(out).filePath(path); }
    void Write(const QString& path, const QByteArray& bytes) const;
    /// Writes JPEG when the path ends in ".jpg", otherwise PNG.
    void Save(const QString& path, const QImage& image) const;

private:
    QString source;
    QString out;
};

/// Runs `task(0)` to `task(count - 1)` on all cores, and rethrows a failure.
void InParallel(qsizetype count, const std::function<void(qsizetype)>& task);

} // namespace zarn::assets
