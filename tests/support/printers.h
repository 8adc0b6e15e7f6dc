#pragma once

// Lets GoogleTest show Qt's strings and the project's records when an expectation fails.

#include "platform/base/record.h"

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.left(400).toStdString() << '"';
}

namespace zarn {

template <DescribedEnum T>
void PrintTo(const T& value, std::ostream* out)
{
    *out << NameOf(value).toStdString();
}

} // namespace zarn
