#pragma once

#include "server/common/call.h"

namespace zarn::server {

/// The product of a receipt that this server issued, or nothing for one that it did not. Says nothing of whether the
/// receipt has been granted.
std::optional<ProdottoModel> ProductOfReceipt(const Call& call, const QString& receipt);

} // namespace zarn::server
