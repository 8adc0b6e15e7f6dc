/*
 * Converts between JSON text, JSON values and the basic types that records are made of. Each
 * reader checks the type of the value first and reports a mismatch through its result, not by an
 * exception. Times travel as strings through the QString overloads and so share their treatment of
 * null.
 */
#include "platform/base/json.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace zarn {
namespace {

template <class Number>
bool ReadNumber(const json::value& source, Number& target)
{
    json::error_code error;
    // For an integer target the conversion must be exact and in range: 3.0 reads as 3, while 3.5
    // fails, and so does 3000000000 for an int.
    const auto number = source.to_number<Number>(error);
    if (!error)
        target = number;
    return !error;
}

} // namespace

std::optional<json::value> ParseJson(const QByteArray& text)
{
    json::error_code error;
    json::value value = json::parse(json::string_view(text.constData(), text.size()), error);
    if (error)
        return std::nullopt;
    return std::optional<json::value>(std::in_place, std::move(value));
}

QByteArray SerializeJson(const json::value& value)
{
    return QByteArray::fromStdString(json::serialize(value));
}

QString ToQString(json::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool ReadJson(const json::value& source, bool& target)
{
    if (source.is_bool())
        target = source.get_bool();
    return source.is_bool();
}

bool ReadJson(const json::value& source, int& target)
{
    return ReadNumber(source, target);
}

bool ReadJson(const json::value& source, qint64& target)
{
    return ReadNumber(source, target);
}

bool ReadJson(const json::value& source, double& target)
{
    return ReadNumber(source, target);
}

bool ReadJson(const json::value& source, QString& target)
{
    // Null counts as an empty string: it clears the target and succeeds.
    if (source.is_string())
        target = ToQString(source.get_string());
    else if (source.is_null())
        target.clear();
    return source.is_string() || source.is_null();
}

bool ReadJson(const json::value& source, QDateTime& target)
{
    // Read into a local first, so that text which is no date leaves the target untouched.
    QString text;
    if (!ReadJson(source, text))
        return false;
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    // Empty text, or null, means no time and yields an invalid QDateTime. That is accepted, since
    // WriteJson writes an invalid time as an empty string.
    if (!time.isValid() && !text.isEmpty())
        return false;
    target = time.toUTC();
    return true;
}

bool ReadJson(const json::value& source, json::value& target)
{
    target = source;
    return true;
}

bool ReadJson(const json::value& source, json::object& target)
{
    if (source.is_object())
        target = source.get_object();
    return source.is_object();
}

json::value WriteJson(bool value)
{
    return value;
}

json::value WriteJson(int value)
{
    return value;
}

json::value WriteJson(qint64 value)
{
    return value;
}

json::value WriteJson(double value)
{
    return value;
}

json::value WriteJson(const QString& value)
{
    const QByteArray text = value.toUtf8();
    // The returned value holds its own copy of the characters, so it outlives `text`.
    return json::string_view(text.constData(), text.size());
}

json::value WriteJson(const QDateTime& value)
{
    // This format has whole seconds only: 12:00:00.750 UTC is written with 12:00:00Z and loses its
    // fraction on the way back.
    return WriteJson(value.toUTC().toString(Qt::ISODate));
}

json::value WriteJson(const json::value& value)
{
    return value;
}

json::value WriteJson(const json::object& value)
{
    return value;
}

} // namespace zarn
