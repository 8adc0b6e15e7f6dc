#pragma once

#include "platform/base/future.h"

namespace zarn {

/// Keeps the one remembered password, where only this app can read it.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Empty when nothing is remembered.
    virtual Future<QString> ReadPassword() = 0;
    virtual void WritePassword(const QString& password) = 0;
    virtual void Clear() = 0;
};

/// The system's keyring. Where there is none, nothing is remembered.
class Keychain final : public CredentialStore {
public:
    /// `account` tells the profiles of one user apart.
    explicit Keychain(QString account) : account_(std::move(account)) {}

    Future<QString> ReadPassword() override;
    void WritePassword(const QString& password) override;
    void Clear() override;

private:
    QString account_;
};

} // namespace zarn
