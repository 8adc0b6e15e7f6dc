/*
 * Signs texts with a keyed authentication code and checks such signatures. The constructor settles
 * the key, read from a file or drawn at random, and Sign and Verify then share it unchanged; a
 * signature made under another key does not verify.
 */
#include "server/common/signer.h"

#include <QFile>
#include <sodium.h>

namespace zarn::server {
namespace {

QByteArray ReadOrMakeKey(Random& secure, const QString& path)
{
    QFile file(path);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        const QByteArray key = file.readAll();
        // A file of the wrong size stops the start instead of being replaced, since a new key
        // would void the signatures already handed out.
        if (key.size() != crypto_auth_KEYBYTES)
            throw std::runtime_error(path.toStdString() + " is not a key");
        return key;
    }
    // NewOnly below makes the open fail if the file has appeared since the check above, so no
    // existing key is overwritten. Permissions are narrowed before the key is written.
    const QByteArray key = secure.Bytes(crypto_auth_KEYBYTES);
    // Only the server's own account may read it: whoever holds it can make receipts.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(key) != key.size() ||
        !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
    return key;
}

// crypto_auth takes no key length and reads crypto_auth_KEYBYTES, so the key must have that size.
QByteArray Mac(const QByteArray& key, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray mac(crypto_auth_BYTES, '\0');
    crypto_auth(reinterpret_cast<uchar*>(mac.data()), reinterpret_cast<const uchar*>(bytes.constData()),
                quint64(bytes.size()), reinterpret_cast<const uchar*>(key.constData()));
    return mac;
}

} // namespace

Signer::Signer(Random& secure, const std::optional<QString>& keyFile)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
    key_ = keyFile ? ReadOrMakeKey(secure, *keyFile) : secure.Bytes(crypto_auth_KEYBYTES);
}

QString Signer::Sign(const QString& text) const
{
    return QString::fromLatin1(Mac(key_, text).toHex());
}

bool Signer::Verify(const QString& text, const QString& signature) const
{
    // fromHex accepts capitals and skips characters that are not hexadecimal, so "AB" and "a b"
    // both decode to the byte that is written "ab". Encoding it again below exposes such variants.
    const QByteArray given = QByteArray::fromHex(signature.toLatin1());
    const QByteArray bytes = text.toUtf8();
    // Only the form that Sign writes: the same bytes in other letters would make another receipt of one payment.
    return given.size() == crypto_auth_BYTES && given.toHex() == signature.toLatin1() &&
           crypto_auth_verify(reinterpret_cast<const uchar*>(given.constData()),
                              reinterpret_cast<const uchar*>(bytes.constData()), quint64(bytes.size()),
                              reinterpret_cast<const uchar*>(key_.constData())) == 0;
}

} // namespace zarn::server
