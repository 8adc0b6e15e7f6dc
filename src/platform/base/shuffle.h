#pragma once

#include "platform/base/random.h"

#include <iterator>

namespace zarn {

/// One pass of Sattolo's algorithm, which leaves no element where it was.
template <class Range>
void SattoloPass(Range&& items, Random& random)
{
    for (int place = int(std::size(items)) - 1; place > 0; --place)
        std::swap(items[place], items[random.Between(0, place - 1)]);
}

} // namespace zarn
