#include "server/common/fields.h"

#include "core/records/dates.h"

#include <QRegularExpression>

namespace zarn::server {
namespace {

constexpr std::size_t MaxFields = 100;
constexpr qsizetype MaxNameLength = 64;
constexpr qsizetype MaxBytesPerCharacter = 4;

QByteArray PercentDecoded(QByteArray text)
{
    const auto isHex = [&](qsizetype at) { return at < text.size() && std::isxdigit(uchar(text.at(at))); };
    for (qsizetype at = text.indexOf('%'); at >= 0; at = text.indexOf('%', at + 1))
        Require(isHex(at + 1) && isHex(at + 2), "The form has a malformed % escape");
    return QByteArray::fromPercentEncoding(text.replace('+', ' '));
}

/// The value of `name` in a header such as `form-data; name="AVATAR"`.
QByteArray Parameter(const QByteArray& header, const QByteArray& name)
{
    for (const QByteArray& piece : header.split(';')) {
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
    fields.AddUrlEncoded(request.url.query(QUrl::FullyEncoded).toLatin1());
    const QByteArray type = HeaderOf(request, "content-type");
    if (type.startsWith("multipart/form-data"))
        fields.AddMultipart(request.body, Parameter(type, "boundary"));
    else if (type.startsWith("application/x-www-form-urlencoded"))
        fields.AddUrlEncoded(request.body);
    else
        Require(request.body.isEmpty(), "The body must be a form");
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
    Require(!name.isEmpty() && name.size() <= MaxNameLength, "A field has no proper name");
    Require(values_.size() < MaxFields, "There are too many fields");
    Require(values_.emplace(name, value).second, name + " is given twice");
}

void Fields::AddUrlEncoded(const QByteArray& form)
{
    for (qsizetype start = 0; start < form.size();) {
        const qsizetype separator = form.indexOf('&', start);
        const qsizetype end = separator < 0 ? form.size() : separator;
        const QByteArray pair = form.sliced(start, end - start);
        const qsizetype equals = pair.indexOf('=');
        Require(equals >= 0, "The form has a field without a value");
        Add(QString::fromUtf8(PercentDecoded(pair.first(equals))), PercentDecoded(pair.sliced(equals + 1)));
        start = end + 1;
    }
}

void Fields::AddMultipart(const QByteArray& body, const QByteArray& boundary)
{
    const QByteArray delimiter = "\r\n--" + boundary;
    const QByteArray content = "\r\n" + body;
    Require(!boundary.isEmpty() && content.startsWith(delimiter),
            "The multipart form does not start with its boundary");
    for (qsizetype start = delimiter.size(); content.mid(start, 2) != "--";) {
        const qsizetype end = content.indexOf(delimiter, start);
        Require(end >= 0, "The multipart form is cut short");
        const QByteArray part = content.sliced(start, end - start);
        const qsizetype blankLine = part.indexOf("\r\n\r\n");
        Require(blankLine >= 0, "A part of the multipart form has no content");
        Add(NameOfPart(part.first(blankLine)), part.sliced(blankLine + 4));
        start = end + delimiter.size();
    }
}

QByteArray Fields::Bytes(const QString& name, qsizetype maxSize) const
{
    const auto value = values_.find(name);
    Require(value != values_.end(), name + " is missing");
    Require(value->second.size() <= maxSize, name + " is too long");
    return value->second;
}

QString Fields::Text(const QString& name, qsizetype maxLength) const
{
    const QByteArray bytes = Bytes(name, maxLength * MaxBytesPerCharacter);
    Require(bytes.isValidUtf8() && !bytes.contains('\0'), name + " is not text");
    const QString text = QString::fromUtf8(bytes);
    Require(text.size() <= maxLength, name + " is too long");
    return text;
}

int Fields::Int(const QString& name, qint64 lowest, qint64 highest) const
{
    lowest = std::max<qint64>(lowest, MinInt);
    highest = std::min<qint64>(highest, MaxInt);
    const qint64 value = Int64(name);
    Require(value >= lowest && value <= highest,
            lowest == highest ? QString("%1 must be %2").arg(name).arg(lowest)
                              : QString("%1 must be from %2 to %3").arg(name).arg(lowest).arg(highest));
    return int(value);
}

qint64 Fields::Int64(const QString& name) const
{
    bool valid = false;
    const qint64 value = Text(name).toLongLong(&valid);
    Require(valid, name + " is not a whole number");
    return value;
}

QDate Fields::Date(const QString& name) const
{
    const auto date = StringToDate(Text(name));
    Require(date.has_value(), name + " is not a date written as dd-MM-yyyy");
    return *date;
}

QString Fields::PlayerId(const QString& name) const
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern("[0-9A-F]{16}"));
    const QString id = Text(name);
    Require(form.match(id).hasMatch(), name + " is not a player id");
    return id;
}

} // namespace zarn::server
