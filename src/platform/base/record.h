#pragma once

// A record is a plain struct with default values and one BOOST_DESCRIBE_STRUCT line. Its JSON has the field names as
// keys, in declaration order; a key that the record lacks is ignored and a field that the JSON lacks keeps its default.

#include "platform/base/enums.h"
#include "platform/base/json.h"

#include <QVariant>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <map>
#include <vector>

namespace zarn {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// Calls visit(name, field) for every field of the record, those of its bases first.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit)
{
    namespace describe = boost::describe;
    using Fields = describe::describe_members<std::remove_const_t<T>, describe::mod_public | describe::mod_inherited>;
    [&]<template <class...> class List, class... Field>(List<Field...>) {
        (visit(Field::name, record.*Field::pointer), ...);
    }(Fields{});
}

template <Record T>
bool ReadJson(const json::value& source, T& target);
template <class T>
bool ReadJson(const json::value& source, std::vector<T>& target);
template <class T>
bool ReadJson(const json::value& source, std::map<QString, T>& target);
template <class T>
bool ReadJson(const json::value& source, std::optional<T>& target);

template <Record T>
json::value WriteJson(const T& record);
template <class T>
json::value WriteJson(const std::vector<T>& list);
template <class T>
json::value WriteJson(const std::map<QString, T>& map);
template <class T>
json::value WriteJson(const std::optional<T>& value);

/// Enumerations travel by number; a number that is no member is refused.
template <DescribedEnum T>
bool ReadJson(const json::value& source, T& target)
{
    qint64 number = 0;
    const auto member = ReadJson(source, number) ? EnumNumbered<T>(number) : std::nullopt;
    target = member.value_or(target);
    return member.has_value();
}

template <DescribedEnum T>
json::value WriteJson(T value)
{
    return qint64(value);
}

template <Record T>
bool ReadJson(const json::value& source, T& target)
{
    const json::object* object = source.if_object();
    bool readable = object != nullptr;
    ForEachField(target, [&](const char* name, auto& field) {
        if (const json::value* value = readable ? object->if_contains(name) : nullptr)
            readable = ReadJson(*value, field);
    });
    return readable;
}

template <class T>
bool ReadJson(const json::value& source, std::vector<T>& target)
{
    if (!source.is_array())
        return false;
    target.clear();
    for (const json::value& item : source.get_array()) {
        if (!ReadJson(item, target.emplace_back()))
            return false;
    }
    return true;
}

template <class T>
bool ReadJson(const json::value& source, std::map<QString, T>& target)
{
    if (!source.is_object())
        return false;
    target.clear();
    for (const auto& item : source.get_object()) {
        if (!ReadJson(item.value(), target[ToQString(item.key())]))
            return false;
    }
    return true;
}

template <class T>
bool ReadJson(const json::value& source, std::optional<T>& target)
{
    target.reset();
    return source.is_null() || ReadJson(source, target.emplace());
}

template <Record T>
json::value WriteJson(const T& record)
{
    json::object object;
    ForEachField(record, [&](const char* name, const auto& field) { object[name] = WriteJson(field); });
    return object;
}

template <class T>
json::value WriteJson(const std::vector<T>& list)
{
    json::array array;
    for (const T& item : list)
        array.push_back(WriteJson(item));
    return array;
}

template <class T>
json::value WriteJson(const std::map<QString, T>& map)
{
    json::object object;
    for (const auto& [key, item] : map)
        object[key.toStdString()] = WriteJson(item);
    return object;
}

template <class T>
json::value WriteJson(const std::optional<T>& value)
{
    return value ? WriteJson(*value) : json::value();
}

/// Empty when the value cannot be read as a T.
template <class T>
std::optional<T> Decode(const json::value& source)
{
    T value{};
    if (!ReadJson(source, value))
        return std::nullopt;
    return std::optional<T>(std::in_place, std::move(value));
}

/// The member `key` of an object; empty when it is missing or cannot be read as a T.
template <class T>
std::optional<T> Decode(const json::object& source, json::string_view key)
{
    const json::value* value = source.if_contains(key);
    return value ? Decode<T>(*value) : std::nullopt;
}

/// Like Decode, for messages in which every field is required.
template <Record T>
std::optional<T> DecodeWhole(const json::value& source)
{
    std::optional<T> record = Decode<T>(source);
    bool whole = record.has_value();
    if (whole)
        ForEachField(*record, [&](const char* name, auto&) { whole = whole && source.get_object().contains(name); });
    return whole ? record : std::nullopt;
}

template <class T>
std::optional<T> FromJson(const QByteArray& text)
{
    const auto value = ParseJson(text);
    return value ? Decode<T>(*value) : std::nullopt;
}

template <class T>
std::optional<T> FromJson(const QString& text)
{
    return FromJson<T>(text.toUtf8());
}

template <class T>
QString ToJson(const T& value)
{
    return QString::fromUtf8(SerializeJson(WriteJson(value)));
}

/// A value as QML sees it: a record is an object, a list an array, an enumeration its member's name and an empty
/// optional null.
template <class T>
QVariant ToVariant(const T& value)
{
    if constexpr (Record<T>) {
        QVariantMap map;
        ForEachField(value, [&](const char* name, const auto& field) { map.insert(name, ToVariant(field)); });
        return map;
    } else if constexpr (DescribedEnum<T>) {
        return NameOf(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToVariant(*value) : QVariant::fromValue(nullptr);
    } else if constexpr (requires { typename T::allocator_type; }) {
        QVariantList list;
        for (const auto& item : value)
            list.append(ToVariant(item));
        return list;
    } else {
        return QVariant::fromValue(value);
    }
}

} // namespace zarn
