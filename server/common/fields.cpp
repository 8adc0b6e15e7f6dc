/*
 * Gathers a request's named values into one map and hands them out checked. Both forms of Of feed
 * Add, which keeps the limits on names, count and duplicates, whether a value came from the query
 * string, a form body or a JSON object. The typed getters build on each other: Bytes finds the
 * value and bounds its size, Text checks the encoding, and the number, date and id getters parse
 * that text.
 */
#include "server/common/fields.h"

#include "core/records/dates.h"

#include <QRegularExpression>

namespace zarn::server {
namespace {

constexpr std::size_t MaxFields = 100;
constexpr qsizetype MaxNameLength = 64;
constexpr qsizetype MaxBytesPerCharacter = 4;

// Each '%' must be followed by two hex digits. '+' becomes a space before decoding, so that an
// encoded plus survives: "a+b%2B" gives "a b+".
QByteArray PercentDecoded(QByteArray text)
{
    const auto isHex = [&](qsizetype at) { return at < text.size() && std::isxdigit(uchar(text.at(at))); };
    for (qsizetype at = text.indexOf('%'); at >= 0; at = text.indexOf('%', at + 1))
        Require(isHex(at + 1) && isHex(at + 2), "MODULO CON UN % NON VALIDO");
    return QByteArray::fromPercentEncoding(text.replace('+', ' '));
}

/// The value of `name` in a header such as `form-data; name="AVATAR"`.
QByteArray Parameter(const QByteArray& header, const QByteArray& name)
{
    for (const QByteArray& piece : header.split(';')) {
        // Matching from the start of the piece keeps `filename=` from being taken for `name=`.
        // Trimming also drops the '\r' that NameOfPart's split at '\n' leaves on a line.
        if (const QByteArray parameter = piece.trimmed(); parameter.startsWith(name + '='))
            return parameter.mid(name.size() + 1).replace('"', "");
    }
    return {};
}

QString NameOfPart(const QByteArray& headers)
{
    for (const QByteArray& header : headers.split('\n')) {
        if (header.toLower().startsWith("content-disposition:"))
            return QString::fromUtf8(Parameter(header, "name"));
    }
    return {};
}

} // namespace

QByteArray HeaderOf(const HttpRequest& request, const QByteArray& name)
{
    const auto header = request.headers.find(name);
    return header == request.headers.end() ? QByteArray() : header->second;
}

Fields Fields::Of(const HttpRequest& request)
{
    Fields fields;
    // The query string and the body fill the same map, so a name that appears in both is refused
    // as repeated.
    fields.AddUrlEncoded(request.url.query(QUrl::FullyEncoded).toLatin1());
    const QByteArray type = HeaderOf(request, "content-type");
    // A prefix is compared because parameters such as the boundary or a charset may follow the
    // type.
    if (type.startsWith("multipart/form-data"))
        fields.AddMultipart(request.body, Parameter(type, "boundary"));
    else if (type.startsWith("application/x-www-form-urlencoded"))
        fields.AddUrlEncoded(request.body);
    else
        Require(request.body.isEmpty(), "LA RICHIESTA NON È UN MODULO");
    return fields;
}

Fields Fields::Of(const json::object& object)
{
    Fields fields;
    for (const auto& member : object) {
        const json::string* text = member.value().if_string();
        fields.Add(ToQString(member.key()), text ? ToQString(*text).toUtf8() : SerializeJson(member.value()));
    }
    return fields;
}

void Fields::Add(const QString& name, const QByteArray& value)
{
    Require(!name.isEmpty() && name.size() <= MaxNameLength, "CAMPO SENZA NOME");
    // Checked before inserting, so the 100th field is accepted and the 101st refused.
    Require(values_.size() < MaxFields, "TROPPI CAMPI");
    Require(values_.emplace(name, value).second, "CAMPO " + name + " RIPETUTO");
}

void Fields::AddUrlEncoded(const QByteArray& form)
{
    // Splits before decoding, so an encoded '&' or '=' stays part of its value. "a=1&b=x=y" gives
    // a as "1" and b as "x=y"; an empty form or a single trailing '&' adds nothing, but an empty
    // pair between two '&' is refused.
    for (qsizetype start = 0; start < form.size();) {
        const qsizetype separator = form.indexOf('&', start);
        const qsizetype end = separator < 0 ? form.size() : separator;
        const QByteArray pair = form.sliced(start, end - start);
        const qsizetype equals = pair.indexOf('=');
        Require(equals >= 0, "CAMPO SENZA VALORE");
        Add(QString::fromUtf8(PercentDecoded(pair.first(equals))), PercentDecoded(pair.sliced(equals + 1)));
        start = end + 1;
    }
}

void Fields::AddMultipart(const QByteArray& body, const QByteArray& boundary)
{
    const QByteArray delimiter = "\r\n--" + boundary;
    // The first boundary has no line break before it in the body. Adding one lets the same
    // delimiter match it and all the later ones.
    const QByteArray content = "\r\n" + body;
    Require(!boundary.isEmpty() && content.startsWith(delimiter), "MODULO MULTIPART SENZA BOUNDARY");
    // `start` stands just after a delimiter, where "--" marks the end of the form. A body cut off
    // before that finds no further delimiter and is refused.
    for (qsizetype start = delimiter.size(); content.mid(start, 2) != "--";) {
        const qsizetype end = content.indexOf(delimiter, start);
        Require(end >= 0, "MODULO MULTIPART INCOMPLETO");
        const QByteArray part = content.sliced(start, end - start);
        const qsizetype blankLine = part.indexOf("\r\n\r\n");
        Require(blankLine >= 0, "PARTE DEL MODULO SENZA CONTENUTO");
        // Skips the four bytes of the blank line; the rest is kept byte for byte, so binary
        // uploads pass unchanged.
        Add(NameOfPart(part.first(blankLine)), part.sliced(blankLine + 4));
        start = end + delimiter.size();
    }
}

QByteArray Fields::Bytes(const QString& name, qsizetype maxSize) const
{
    const auto value = values_.find(name);
    Require(value != values_.end(), "CAMPO " + name + " MANCANTE");
    Require(value->second.size() <= maxSize, "CAMPO " + name + " TROPPO LUNGO");
    return value->second;
}

qsizetype Fields::Size() const
{
    qsizetype size = 0;
    for (const auto& [name, value] : values_)
        size += name.size() + value.size();
    return size;
}

QString Fields::Text(const QString& name, qsizetype maxLength) const
{
    // A cheap bound in bytes before decoding: for 200 characters, at most 800 bytes. The exact
    // limit is checked below on the decoded text, in UTF-16 units.
    const QByteArray bytes = Bytes(name, maxLength * MaxBytesPerCharacter);
    Require(bytes.isValidUtf8() && !bytes.contains('\0'), "CAMPO " + name + " NON È TESTO");
    const QString text = QString::fromUtf8(bytes);
    Require(text.size() <= maxLength, "CAMPO " + name + " TROPPO LUNGO");
    return text;
}

int Fields::Int(const QString& name, qint64 lowest, qint64 highest) const
{
    // Narrowing the range to that of int makes the cast at the end lossless, even when a caller
    // passes wider limits.
    lowest = std::max<qint64>(lowest, MinInt);
    highest = std::min<qint64>(highest, MaxInt);
    const qint64 value = Int64(name);
    Require(value >= lowest && value <= highest,
            lowest == highest ? QString("CAMPO %1 DEVE ESSERE %2").arg(name).arg(lowest)
                              : QString("CAMPO %1 DEVE ESSERE DA %2 A %3").arg(name).arg(lowest).arg(highest));
    return int(value);
}

qint64 Fields::Int64(const QString& name) const
{
    bool valid = false;
    // Empty text and numbers beyond 64 bits also leave `valid` false.
    const qint64 value = Text(name).toLongLong(&valid);
    Require(valid, "CAMPO " + name + " NON È UN NUMERO");
    return value;
}

QDate Fields::Date(const QString& name) const
{
    const auto date = StringToDate(Text(name));
    Require(date.has_value(), "CAMPO " + name + " NON È UNA DATA GG-MM-AAAA");
    return *date;
}

QString Fields::PlayerId(const QString& name) const
{
    // Anchored at both ends, so exactly 16 digits match, with letters in upper case only.
    static const QRegularExpression form(QRegularExpression::anchoredPattern("[0-9A-F]{16}"));
    const QString id = Text(name);
    Require(form.match(id).hasMatch(), "CAMPO " + name + " NON È UN ID GIOCATORE");
    return id;
}

} // namespace zarn::server
