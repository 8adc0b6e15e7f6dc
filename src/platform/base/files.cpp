/*
 * Reads and writes files below one folder, once every part of the path has been checked as a plain
 * name.
 */
#include "platform/base/files.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace zarn {
namespace {

bool IsPlainPath(const QString& path)
{
    // Empty parts fail as well, so "", "/a", "a//b" and "a/" are all refused.
    return std::ranges::all_of(path.split(u'/'), IsPlainFileName);
}

} // namespace

bool IsPlainFileName(QStringView name)
{
    const auto forbidden = [](QChar c) { return c < u' ' || c == u'/' || c == u'\\' || c == u':'; };
    // Refusing a leading dot rules out "." and ".." together with hidden names.
    return !name.isEmpty() && !name.startsWith(u'.') && std::ranges::none_of(name, forbidden);
}

QDir ShareFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zarn");
}

std::optional<QByteArray> DiskFiles::Read(const QString& path) const
{
    QFile file(folder_.filePath(path));
    if (!IsPlainPath(path) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool DiskFiles::Write(const QString& path, const QByteArray& content)
{
    const QFileInfo target(folder_.filePath(path));
    if (!IsPlainPath(path) || !folder_.mkpath(target.absolutePath()))
        return false;
    QSaveFile file(target.filePath());
    // Content goes to a temporary file that replaces the target only on commit. If a step fails,
    // the uncommitted file is discarded and the old content stays.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace zarn
