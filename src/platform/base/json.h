#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <optional>

namespace zarn {

namespace json = boost::json;

/// Empty when the text is not one JSON value.
std::optional<json::value> ParseJson(const QByteArray& text);
QByteArray SerializeJson(const json::value& value);

QString ToQString(json::string_view text);

// The leaves of a record. A reader leaves its target alone and answers false when the value has another type or does
// not fit.
bool ReadJson(const json::value& source, bool& target);
bool ReadJson(const json::value& source, int& target);
bool ReadJson(const json::value& source, qint64& target);
bool ReadJson(const json::value& source, double& target);
bool ReadJson(const json::value& source, QString& target);
bool ReadJson(const json::value& source, QDateTime& target);
bool ReadJson(const json::value& source, json::value& target);
bool ReadJson(const json::value& source, json::object& target);

json::value WriteJson(bool value);
json::value WriteJson(int value);
json::value WriteJson(qint64 value);
json::value WriteJson(double value);
json::value WriteJson(const QString& value);
json::value WriteJson(const QDateTime& value);
json::value WriteJson(const json::value& value);
json::value WriteJson(const json::object& value);
json::value WriteJson(const char*) = delete; // would be written as true

} // namespace zarn
