#include "server/webapi/site_files.h"

#include "platform/base/files.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE uploads (
        path TEXT PRIMARY KEY,
        owner TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        content BLOB NOT NULL);
    CREATE INDEX uploads_by_owner ON uploads (owner))";

QDir BuiltFolder()
{
    return ShareFolder().filePath("www");
}

/// Pictures are known by their content, because avatars have no extension.
QByteArray ContentType(const QString& path, const QByteArray& content)
{
    if (content.startsWith("\x89PNG"))
        return "image/png";
    return path.endsWith(u".txt") ? "text/plain; charset=utf-8" : "application/octet-stream";
}

QString Health(Call&)
{
    return "ok";
}

BadNickListClass BadNick(Call& call)
{
    return call.title.BadNickList;
}

QString AvatarList(Call&)
{
    return ListBuiltFiles("/ZARN/Avatar/").join(u';');
}

} // namespace

void PublishFile(Database& db, const QString& owner, const QString& path, const QByteArray& content)
{
    db.Run("REPLACE INTO uploads VALUES (?, ?, ?)", path, owner, content);
}

void WithdrawFile(Database& db, const QString& path)
{
    db.Run("DELETE FROM uploads WHERE path = ?", path);
}

QStringList ListBuiltFiles(const QString& folder)
{
    return QDir(BuiltFolder().path() + folder).entryList(QDir::Files, QDir::Name);
}

std::optional<HttpResponse> ServeFile(Database& db, const QString& path)
{
    auto content = DiskFiles(BuiltFolder()).Read(path.sliced(1));
    if (!content)
        content = db.One<QByteArray>("SELECT content FROM uploads WHERE path = ?", path);
    if (!content)
        return std::nullopt;
    return HttpResponse{200, *content, ContentType(path, *content)};
}

void AddSiteFiles(Services& services)
{
    services.db.Migrate("site_files", {Tables});
    services.routes.Get("/health", Health, Access::Anyone);
    services.routes.Get("/ZARN/BadNick.txt", BadNick, Access::Anyone);
    services.routes.Post("/ZARN/Avatar/AvatarList.php", AvatarList);
}

} // namespace zarn::server
