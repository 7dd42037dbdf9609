#pragma once

#include "credentialstore.h"

#include <QHash>

namespace corvak {

// A credential store that lives as long as the object; it can be told to fail,
// so tests see what the settings do when the platform's store refuses.
class InMemoryCredentialStore : public CredentialStore
{
public:
    ReadResult read(const QString &key) override;
    bool write(const QString &key, const QString &value, QString *error) override;
    bool remove(const QString &key, QString *error) override;

    void setFailing(bool failing) { m_failing = failing; }
    const QHash<QString, QString> &entries() const { return m_entries; }
    int writeCount() const { return m_writes; }

private:
    QHash<QString, QString> m_entries;
    bool m_failing = false;
    int m_writes = 0;
};

} // namespace corvak
