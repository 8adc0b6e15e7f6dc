#pragma once

// Six-digit codes that prove an address or a number. Each is kept as a password is, because the mailed one becomes the
// password of a verified account. It expires, allows few tries and works once.

#include "server/common/call.h"
#include "server/common/outbox.h"

namespace zarn::server {

/// Sends the calling player a new code, in place of any earlier one on that channel. `message.text` has a "%1" for it.
Future<HttpResponse> SendCode(Call& call, const Message& message, std::chrono::seconds life);

/// The calling player has a code that can still be used.
bool AwaitsCode(const Call& call, Message::Channel channel);

/// Answers whether the field "CODICE" is the calling player's code. If so, `proven` is given where it was sent.
Future<HttpResponse> CheckCode(Call& call, Message::Channel channel, void (*proven)(Call&, const QString& to));

} // namespace zarn::server
