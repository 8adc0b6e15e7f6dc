/*
 * Reads, writes and deletes one account's password in the system keychain through asynchronous
 * QtKeychain jobs.
 */
#include "platform/storage/credential_store.h"

#include <qt6keychain/keychain.h>

namespace zarn {
namespace {

/// A job deletes itself when it has finished.
template <class Job>
Job* NewJob(const QString& account)
{
    auto* job = new Job("ZARN");
    job->setKey(account);
    // Without a secure store the job fails instead of saving the password in plain text.
    job->setInsecureFallback(false);
    return job;
}

} // namespace

Future<QString> Keychain::ReadPassword()
{
    Future<QString> password;
    auto* job = NewJob<QKeychain::ReadPasswordJob>(account_);
    // Resolves on failure too, so whoever waits for the future is not left hanging.
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, password] { password.Resolve(job->error() == QKeychain::NoError ? job->textData() : ""); });
    job->start();
    return password;
}

void Keychain::WritePassword(const QString& password)
{
    auto* job = NewJob<QKeychain::WritePasswordJob>(account_);
    job->setTextData(password);
    job->start();
}

void Keychain::Clear()
{
    NewJob<QKeychain::DeletePasswordJob>(account_)->start();
}

} // namespace zarn
