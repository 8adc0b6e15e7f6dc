#pragma once

#include "platform/base/record.h"

#include <QByteArray>

#include <map>

namespace zarn::fuzz {

/// Adds, by its code, each event with its blank payload, as a match input reads it: the code on a line of its own and
/// the payload. An honest game seldom forfeits or bans, so these start from what it does not send.
template <class... Events>
void AddBlankEvents(std::map<int, QByteArray>& byCode)
{
    ((byCode[int(Events::Code)] = QByteArray::number(int(Events::Code)) + '\n' + ToJson(Events{}).toUtf8()), ...);
}

} // namespace zarn::fuzz
