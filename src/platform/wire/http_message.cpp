/*
 * Builds outgoing requests and words the replies for the player and the log. GET and DELETE put
 * the form into the query string, while a plain POST sends the same encoding as its body.
 * Multipart has its own framing, because it carries a file's bytes unencoded.
 */
#include "platform/wire/http_message.h"

namespace zarn {
namespace {

QByteArray Encode(const Form& form)
{
    QByteArrayList pairs;
    for (const FormField& field : form)
        pairs.append(QUrl::toPercentEncoding(field.name) + '=' + QUrl::toPercentEncoding(field.value));
    return pairs.join('&');
}

HttpRequest QueryRequest(const QByteArray& method, const QString& address, const Form& query)
{
    QUrl url(address);
    // An empty form leaves alone a query that the address already has; otherwise the form replaces
    // it whole. The pairs are already percent-encoded, so strict parsing takes them as they are.
    if (!query.empty())
        url.setQuery(QString::fromLatin1(Encode(query)), QUrl::StrictMode);
    return {.method = method, .url = url};
}

QByteArray Quoted(const QString& name)
{
    // Encoding keeps a quote or a line break in a name from ending the header early.
    return '"' + QUrl::toPercentEncoding(name) + '"';
}

} // namespace

QString HttpResponse::ErrorText() const
{
    // The network library's words are English and technical: the player reads the game's own, and the services word
    // their refusals as such. A reply with no text of its own is told by its code.
    if (status == 0)
        return QStringLiteral("SERVER NON RAGGIUNGIBILE");
    const QString said = Text().left(120).trimmed();
    return said.isEmpty() ? QStringLiteral("CODICE %1").arg(status) : said;
}

QString HttpResponse::Reason() const
{
    // The reply's text goes in last, so a %1 inside it stays as it is. Trimming drops the space
    // that an empty body leaves.
    return status == 0 ? transportError : QString("HTTP %1 %2").arg(status).arg(Text().left(120)).trimmed();
}

HttpRequest GetRequest(const QString& address, const Form& query)
{
    return QueryRequest("GET", address, query);
}

HttpRequest DeleteRequest(const QString& address, const Form& query)
{
    return QueryRequest("DELETE", address, query);
}

HttpRequest PostRequest(const QString& address, const Form& form)
{
    return {"POST", QUrl(address), {{"content-type", "application/x-www-form-urlencoded"}}, Encode(form)};
}

HttpRequest MultipartRequest(const QString& address, const Form& form, const FormFile& file)
{
    QByteArrayList parts;
    const QByteArray disposition = "Content-Disposition: form-data; name=";
    for (const FormField& field : form)
        parts.append(disposition + Quoted(field.name) + "\r\n\r\n" + field.value.toUtf8());
    parts.append(disposition + Quoted(file.field) + "; filename=" + Quoted(file.fileName) +
                 "\r\nContent-Type: " + file.contentType.toLatin1() + "\r\n\r\n" + file.content);

    QByteArray boundary;
    const QByteArray content = parts.join();
    // Counts up until no part contains the boundary: if the file holds zarn-form-boundary-0, the
    // next try ends in 1. The empty start makes the loop run at least once.
    for (int attempt = 0; boundary.isEmpty() || content.contains(boundary); ++attempt)
        boundary = "zarn-form-boundary-" + QByteArray::number(attempt);

    QByteArray body;
    for (const QByteArray& part : parts)
        body += "--" + boundary + "\r\n" + part + "\r\n";
    body += "--" + boundary + "--\r\n";
    return {"POST", QUrl(address), {{"content-type", "multipart/form-data; boundary=" + boundary}}, body};
}

} // namespace zarn
