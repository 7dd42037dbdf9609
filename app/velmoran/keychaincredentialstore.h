#pragma once

#include "credentialstore.h"

namespace corvak {

// The platform's keychain (Secret Service, KWallet, ...) through QtKeychain.
// Each call waits for its job; entries live under one service name. Never
// falls back to a plain-text store.
class KeychainCredentialStore : public CredentialStore
{
public:
    explicit KeychainCredentialStore(const QString &service);

    ReadResult read(const QString &key) override;
    bool write(const QString &key, const QString &value, QString *error) override;
    bool remove(const QString &key, QString *error) override;

private:
    QString m_service;
};

} // namespace corvak
