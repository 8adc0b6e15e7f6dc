#include "server/webapi/site_files.h"

#include "platform/base/files.h"
#include "server/services.h"

#include <QImage>
#include <QtEndian>

namespace zarn::server {
namespace {

constexpr qsizetype LargestUpload = 512 * 1024;
constexpr quint32 LongestUploadSide = 512;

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
    if (path.endsWith(u".html"))
        return "text/html; charset=utf-8";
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

/// Each name is followed by ";".
QString NamesIn(const QString& folder)
{
    QString names;
    for (const QString& name : ListBuiltFiles(folder))
        names += name + u';';
    return names;
}

QString ListaSfondi(Call&)
{
    return NamesIn("/ZARN/Sfondi/");
}

QString ListaTavoli(Call&)
{
    return NamesIn("/ZARN/Tavoli/");
}

} // namespace

QByteArray UploadedPng(const Fields& fields, const QString& name)
{
    const QByteArray png = fields.Bytes(name, LargestUpload);
    // The signature and the start of the header chunk, which goes on with the width and the height.
    const QByteArray start = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    const auto fits = [&](qsizetype offset) {
        const auto side = qFromBigEndian<quint32>(png.constData() + start.size() + offset);
        return side > 0 && side <= LongestUploadSide;
    };
    // The sides are read first, so that nothing large is decoded. Other players' clients draw what is kept here, so it
    // must be a whole picture and not only look like the start of one.
    Require(png.size() > start.size() + 8 && png.startsWith(start) && png.right(12).contains("IEND") && fits(0) &&
                fits(4) && !QImage::fromData(png, "PNG").isNull(),
            name + ": IMMAGINE NON VALIDA");
    return png;
}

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
    services.routes.Post("/ZARN/Sfondi/ListaSfondi.php", ListaSfondi);
    services.routes.Post("/ZARN/Tavoli/ListaTavoli.php", ListaTavoli);
}

} // namespace zarn::server
