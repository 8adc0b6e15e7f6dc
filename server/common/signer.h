#pragma once

#include "platform/base/random.h"

#include <QString>

namespace zarn::server {

/// Signs what the server hands out and must recognise when it comes back, such as a receipt of the trial store.
class Signer {
public:
    /// The key is kept in `keyFile`, made there at the first start; with no file it lasts as long as the server runs.
    /// Throws when the file cannot be read or written.
    Signer(Random& secure, const std::optional<QString>& keyFile);

    /// The text's signature, in hexadecimal.
    QString Sign(const QString& text) const;
    bool Verify(const QString& text, const QString& signature) const;

private:
    QByteArray key_;
};

} // namespace zarn::server
