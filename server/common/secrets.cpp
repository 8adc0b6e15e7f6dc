/*
 * Digests long secrets with one fast hash, and makes or checks Argon2id hashes of passwords. Hash
 * and Verify pack their input into a job of bytes, claim places in a shared queue and give the job
 * to the executor, whose completion step frees the places and resolves the future. The queue's
 * counters have no lock, so requests and completions must run on the same thread.
 */
#include "server/common/secrets.h"

#include "server/common/refusal.h"

#include <QDataStream>

#include <sodium.h>

namespace zarn::server {
namespace {

// Counts jobs from acceptance to completion, so the one being worked on takes a place too.
constexpr int MaxWaiting = 64;
/// A household behind one address signs in one by one; a script takes no more than this.
constexpr int PlacesForAPeer = 4;
constexpr qsizetype HashSize = 32;

// The value travels as a byte inside the job, so the process that writes a job and the one that
// does it must agree on the order.
enum class JobKind : quint8 { Hash, Verify };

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
    // The call fails when it cannot get its memory, hence bad_alloc. It takes no length for the
    // salt and reads crypto_pwhash_SALTBYTES of it, so the salt must have that size.
    if (crypto_pwhash(Writable(hash), hash.size(), password.constData(), password.size(), Readable(salt), passes,
                      memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::bad_alloc();
    const auto base64 = [](const QByteArray& bytes) { return QString(bytes.toBase64(QByteArray::OmitTrailingEquals)); };
    // The text carries its own cost, in KiB: the real one of 64 MiB is written as m=65536.
    // libsodium reads these numbers back when it verifies, so they must be the ones used above.
    return QString("$argon2id$v=19$m=%1,t=%2,p=1$%3$%4").arg(memory / 1024).arg(passes).arg(base64(salt), base64(hash));
}

// DoPasswordWork reads the fields in this same order. The last is the raw salt for a hash and the
// stored text for a check.
QByteArray Job(JobKind kind, PasswordCost cost, const QString& password, const QByteArray& saltOrHash)
{
    QByteArray job;
    QDataStream out(&job, QIODevice::WriteOnly);
    out << quint8(kind) << quint8(cost) << password.toUtf8() << saltOrHash;
    return job;
}

int Held(const std::map<QString, int>& places, const QString& key)
{
    const auto place = places.find(key);
    return place == places.end() ? 0 : place->second;
}

/// Forgets a claimant once he holds no place, so that the maps stay as small as the queue.
void Release(std::map<QString, int>& places, const QString& key)
{
    if (const auto place = places.find(key); place != places.end() && --place->second <= 0)
        places.erase(place);
}

} // namespace

// There is no key and no salt, so equal secrets give equal digests and a stored one can be found
// by comparing bytes.
QByteArray Digest(const QString& secret)
{
    const QByteArray text = secret.toUtf8();
    QByteArray digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(Writable(digest), digest.size(), Readable(text), text.size(), nullptr, 0);
    return digest;
}

QByteArray DoPasswordWork(const QByteArray& job)
{
    QDataStream in(job);
    quint8 kind = 0;
    quint8 cost = 0;
    QByteArray password;
    QByteArray saltOrHash;
    in >> kind >> cost >> password >> saltOrHash;
    if (in.status() != QDataStream::Ok)
        throw std::invalid_argument("not a password job");
    if (kind == quint8(JobKind::Hash))
        return Argon2id(password, saltOrHash, PasswordCost(cost)).toLatin1();
    // The cost comes from the stored text and not from the job, so a hash made at another cost can
    // still be checked.
    return crypto_pwhash_str_verify(saltOrHash.constData(), password.constData(), password.size()) == 0 ? "1" : "0";
}

Passwords::Passwords(Random& random, Executor executor, PasswordCost cost, PasswordWorker worker)
    : random_(random), executor_(std::move(executor)), cost_(cost), worker_(std::move(worker))
{
    // A repeated start returns 1, which is no failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

template <class T>
Future<T> Passwords::InBackground(const Claimant& claimant, QByteArray job, T (*answer)(const QByteArray&))
{
    Queue& queue = *queue_;
    const bool peerFull = !claimant.peer.isEmpty() && Held(queue.byPeer, claimant.peer) >= PlacesForAPeer;
    // All limits are tested before any counter moves, so a refused request leaves nothing to give
    // back. An empty peer is counted but not limited.
    if (queue.waiting >= MaxWaiting || Held(queue.byAccount, claimant.account) > 0 || peerFull)
        Refuse(BackendErrorCode::TooManyRequests, "SERVER OCCUPATO, RIPROVA TRA POCO");
    ++queue.waiting;
    ++queue.byAccount[claimant.account];
    ++queue.byPeer[claimant.peer];
    const Future<T> future;
    // The work fills this and the completion reads it, so the executor must finish the one before
    // it starts the other.
    const auto result = std::make_shared<QByteArray>();
    executor_([result, job = std::move(job), worker = worker_] { *result = worker(job); },
              [result, future, answer, claimant, weak = std::weak_ptr(queue_)] {
                  // The weak pointer lets a job finish after the Passwords object is gone. Places
                  // are freed before the future resolves, so whoever waits on it can ask for the
                  // same account again.
                  if (const auto queue = weak.lock()) {
                      --queue->waiting;
                      Release(queue->byAccount, claimant.account);
                      Release(queue->byPeer, claimant.peer);
                  }
                  future.Resolve(answer(*result));
              });
    return future;
}

Future<QString> Passwords::Hash(const QString& password, const Claimant& claimant)
{
    // A fresh salt for each call gives the same password a different text each time.
    const QByteArray job = Job(JobKind::Hash, cost_, password, random_.Bytes(crypto_pwhash_SALTBYTES));
    return InBackground<QString>(claimant, job, [](const QByteArray& text) { return QString::fromLatin1(text); });
}

Future<bool> Passwords::Verify(const QString& password, const QString& hash, const Claimant& claimant)
{
    const QByteArray job = Job(JobKind::Verify, cost_, password, hash.toLatin1());
    return InBackground<bool>(claimant, job, [](const QByteArray& verdict) { return verdict == "1"; });
}

QString Passwords::HashNow(const QString& password)
{
    // Bypasses the queue and its limits as well as the worker.
    return Argon2id(password.toUtf8(), random_.Bytes(crypto_pwhash_SALTBYTES), cost_);
}

} // namespace zarn::server
