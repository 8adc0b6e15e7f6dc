/*
 * Gives the renderers their file access and a way to spread work over threads. Images are encoded
 * in memory and then written like any other bytes, so a failed encoding leaves an existing file
 * alone. Failures are thrown as errors, also out of parallel tasks.
 */
#include "renderer/job.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <future>
#include <vector>

namespace zarn::assets {

QString Job::Read(const QString& path) const
{
    // An absolute path is used as it is, without the source folder, which is how the dictionary
    // reads the system's word list.
    QFile file(QDir(source).filePath(path));
    if (!file.open(QIODevice::ReadOnly))
        throw RenderError("cannot read " + file.fileName());
    return QString::fromUtf8(file.readAll());
}

QStringList Job::Drawings(const QString& folder) const
{
    QStringList names;
    for (const QFileInfo& file : QDir(source + '/' + folder).entryInfoList({"*.svg"}, QDir::Files, QDir::Name))
        names << file.completeBaseName();
    return names;
}

void Job::Write(const QString& path, const QByteArray& bytes) const
{
    QFile file(OutPath(path));
    QDir().mkpath(QFileInfo(file).path());
    // Flushing here brings a full disk to light while it can still be reported; closing the file
    // would not report it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw RenderError("cannot write " + file.fileName());
}

void Job::Save(const QString& path, const QImage& image) const
{
    constexpr int jpegQuality = 90;
    QBuffer buffer;
    if (!(path.endsWith(".jpg") ? image.save(&buffer, "JPG", jpegQuality) : image.save(&buffer, "PNG")))
        throw RenderError("cannot encode " + path);
    Write(path, buffer.data());
}

void InParallel(qsizetype count, const std::function<void(qsizetype)>& task)
{
    std::atomic<qsizetype> next = 0;
    std::vector<std::future<void>> workers;
    for (int core = 0; core < QThread::idealThreadCount(); ++core)
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic counter hands out each index once. A task that throws ends only its own
            // worker, and the others go on with the remaining indices.
            for (qsizetype index = next++; index < count; index = next++)
                task(index);
        }));
    // get() waits and rethrows a worker's exception. The futures then wait for the other workers
    // as they are destroyed, before the counter that those use goes away.
    for (auto& worker : workers)
        worker.get();
}

} // namespace zarn::assets
