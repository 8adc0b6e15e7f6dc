#pragma once

#include "core/records/texts.h"

namespace zarn {

/// Whether a forbidden fragment occurs in the line, in any case, also across blanks and punctuation.
inline bool IsBadMessage(QString message, const BadWordList& forbidden)
{
    message.removeIf([](QChar c) { return QStringView(u".,;?!' ").contains(c); });
    return std::ranges::any_of(
        forbidden.Items, [&](const QString& fragment) { return message.contains(fragment, Qt::CaseInsensitive); });
}

} // namespace zarn
