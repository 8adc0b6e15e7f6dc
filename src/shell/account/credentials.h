#pragma once

#include "core/core.h"

namespace zarn {

/// Gives the signed-in account a user name and a password. The player's profile follows, whatever screen is open then.
Future<BackendResult<EmptyReply>> AddCredentials(Core& core, const QString& userName, const QString& email,
                                                 const QString& password);

/// Asks the web API's `area` whether `code` is the one that it sent. Empty, after a toast, when there is no answer.
Future<std::optional<bool>> VerificaCodice(Core& core, const QString& area, const QString& code);

/// Deletes the signed-in account and all that the device remembers of it, and tells the player how it went.
Future<bool> DeleteAccount(Core& core);

} // namespace zarn
