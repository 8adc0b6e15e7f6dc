#pragma once

#include "platform/base/enums.h"

#include <QByteArray>
#include <QUrl>

#include <map>
#include <vector>

namespace zarn {

/// Carries the ticket of the player's sign-in, to the game backend and to the web API alike.
inline constexpr char TicketHeader[] = "x-ticket";
/// The status of a request whose ticket is missing, unknown or expired.
inline constexpr int HttpUnauthorized = 401;

struct HttpRequest {
    QByteArray method = "GET";
    /// Absolute, also on the server's side, where it is the address at which the client reached it.
    QUrl url;
    /// Names are in lower case.
    std::map<QByteArray, QByteArray> headers;
    QByteArray body;
    /// On the server's side, the address that the request came from; empty in memory.
    QByteArray peer;
};

struct HttpResponse {
    /// 0 when no whole reply arrived.
    int status = 0;
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";
    /// Why no reply arrived.
    QString transportError;

    bool Ok() const { return status >= 200 && status < 300; }
    QString Text() const { return QString::fromUtf8(body); }
    /// A line for the player about a failed transfer, in the game's words.
    QString ErrorText() const;
    /// The same for the log, in the transport's words.
    QString Reason() const;
};

/// One field of a form or of a query string: numbers go as decimal text, flags as 0 or 1, enumerations by name.
struct FormField {
    FormField(QString name, QString value) : name(std::move(name)), value(std::move(value)) {}
    FormField(QString name, qint64 value) : FormField(std::move(name), QString::number(value)) {}
    template <DescribedEnum Enum>
    FormField(QString name, Enum value) : FormField(std::move(name), NameOf(value))
    {}

    QString name;
    QString value;
};

using Form = std::vector<FormField>;

struct FormFile {
    QString field;
    QString fileName;
    QString contentType;
    QByteArray content;
};

/// GET and DELETE carry the form in the query string.
HttpRequest GetRequest(const QString& address, const Form& query = {});
HttpRequest DeleteRequest(const QString& address, const Form& query);
HttpRequest PostRequest(const QString& address, const Form& form = {});
HttpRequest MultipartRequest(const QString& address, const Form& form, const FormFile& file);

} // namespace zarn
