/*
 * Turns a described enumeration into a compile-time table of values and names, which the lookups
 * by value, name and number search from front to back. When two members share a value, the first
 * one declared supplies the name.
 */
#pragma once

#include <QString>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <optional>

namespace zarn {

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class Enum>
struct EnumMember {
    Enum value;
    const char* name;
};

/// The members of a described enumeration, in declaration order.
template <DescribedEnum Enum>
constexpr auto EnumMembers()
{
    // The lambda only serves to deduce the member list. The array takes its size from that pack,
    // so an enumeration without members does not compile.
    return []<template <class...> class List, class... Member>(List<Member...>) {
        return std::array{EnumMember<Enum>{Member::value, Member::name}...};
    }(boost::describe::describe_enumerators<Enum>{});
}

template <DescribedEnum Enum>
QString NameOf(Enum value)
{
    for (const auto& member : EnumMembers<Enum>()) {
        if (member.value == value)
            return QString::fromLatin1(member.name);
    }
    // A value that matches no member gives a null string.
    return {};
}

/// The member with exactly this name.
template <DescribedEnum Enum>
std::optional<Enum> EnumNamed(QStringView name)
{
    for (const auto& member : EnumMembers<Enum>()) {
        if (name == QLatin1String(member.name))
            return member.value;
    }
    return std::nullopt;
}

template <DescribedEnum Enum>
std::optional<Enum> EnumNumbered(qint64 number)
{
    for (const auto& member : EnumMembers<Enum>()) {
        // Compared in 64 bits, so a large number is not cut down to a member: 4294967297 does not
        // pass for 1.
        if (qint64(member.value) == number)
            return member.value;
    }
    return std::nullopt;
}

} // namespace zarn
