#pragma once

#include "server/common/call.h"

namespace zarn::server {

void RequireTitle(const Call& call, const QString& titleId);
void RequireEmailAddress(const QString& email);
/// A user name is a phone number with its prefix, in digits alone.
void RequirePhoneNumber(const QString& number);

/// Empty for an account that signs in only by its device.
QString UsernameOf(Database& db, const QString& player);

} // namespace zarn::server
