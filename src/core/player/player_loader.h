#pragma once

#include "platform/wire/backend_messages.h"

namespace zarn {

struct Core;

/// Fills the configuration and the player's data from the sign-in reply and starts the loads that follow a sign-in.
/// When a document or a balance is missing or unreadable it starts nothing and returns that key; it may then be called
/// again with a new reply.
[[nodiscard]] std::optional<QString> LoadDataPlayer(Core& core, const LoginReply& reply);

} // namespace zarn
