#include "cards/cards.h"

namespace zarn {

Cards::Cards(Core& core) : core(core) {}

} // namespace zarn
