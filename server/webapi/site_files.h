#pragma once

// The files that anybody may fetch: those that the build made, and those that players uploaded. Uploads are kept in
// the database, so that they come and go with the rest of their request. A path starts with "/", as in an address.

#include "platform/wire/http_message.h"
#include "server/common/database.h"
#include "server/common/fields.h"

namespace zarn::server {

/// The file in a field. Refuses all but a PNG whose bytes and sides suit an avatar.
QByteArray UploadedPng(const Fields& fields, const QString& name);

/// Makes an upload public, in place of any at that path. It goes when its owner's account does.
void PublishFile(Database& db, const QString& owner, const QString& path, const QByteArray& content);
void WithdrawFile(Database& db, const QString& path);

/// The names of the built files in a folder, sorted.
QStringList ListBuiltFiles(const QString& folder);

std::optional<HttpResponse> ServeFile(Database& db, const QString& path);

} // namespace zarn::server
