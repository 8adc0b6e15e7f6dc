#include "server/common/secrets.h"

#include "server/common/refusal.h"

#include <sodium.h>

namespace zarn::server {
namespace {

constexpr int MaxWaiting = 64;
constexpr qsizetype HashSize = 32;

uchar* Writable(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

const uchar* Readable(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

/// The standard text form, put together here because libsodium's own would draw the salt by itself.
QString Argon2id(const QByteArray& password, const QByteArray& salt, PasswordCost cost)
{
    const bool real = cost == PasswordCost::Real;
    const auto passes = real ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN;
    const auto memory = real ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN;
    QByteArray hash(HashSize, '\0');
    if (crypto_pwhash(Writable(hash), hash.size(), password.constData(), password.size(), Readable(salt), passes,
                      memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    const auto base64 = [](const QByteArray& bytes) { return QString(bytes.toBase64(QByteArray::OmitTrailingEquals)); };
    return QString("$argon2id$v=19$m=%1,t=%2,p=1$%3$%4").arg(memory / 1024).arg(passes).arg(base64(salt), base64(hash));
}

} // namespace

QByteArray Digest(const QString& secret)
{
    const QByteArray text = secret.toUtf8();
    QByteArray digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(Writable(digest), digest.size(), Readable(text), text.size(), nullptr, 0);
    return digest;
}

Passwords::Passwords(Random& random, Executor executor, PasswordCost cost)
    : random_(random), executor_(std::move(executor)), cost_(cost)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

template <class T>
Future<T> Passwords::InBackground(std::function<T()> work)
{
    if (*waiting_ >= MaxWaiting)
        Refuse(BackendErrorCode::TooManyRequests, "SERVER OCCUPATO, RIPROVA TRA POCO");
    ++*waiting_;
    const Future<T> future;
    const auto result = std::make_shared<T>();
    executor_([result, work = std::move(work)] { *result = work(); },
              [result, future, waiting = waiting_] {
                  --*waiting;
                  future.Resolve(*result);
              });
    return future;
}

Future<QString> Passwords::Hash(const QString& password)
{
    return InBackground<QString>([text = password.toUtf8(), salt = random_.Bytes(crypto_pwhash_SALTBYTES),
                                  cost = cost_] { return Argon2id(text, salt, cost); });
}

Future<bool> Passwords::Verify(const QString& password, const QString& hash)
{
    return InBackground<bool>([text = password.toUtf8(), stored = hash.toLatin1()] {
        return crypto_pwhash_str_verify(stored.constData(), text.constData(), text.size()) == 0;
    });
}

QString Passwords::HashNow(const QString& password)
{
    return Argon2id(password.toUtf8(), random_.Bytes(crypto_pwhash_SALTBYTES), cost_);
}

} // namespace zarn::server
