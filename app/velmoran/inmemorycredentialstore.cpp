/*
 * Keeps credentials in a hash; while the failure switch is on, reads, writes and removals are
 * refused before they touch the hash or the write count.
 */
#include "inmemorycredentialstore.h"

namespace corvak {

namespace {
const QString unavailable = QStringLiteral("credential store unavailable");
}

CredentialStore::ReadResult InMemoryCredentialStore::read(const QString &key)
{
    if (m_failing)
        return {Status::Failed, {}, unavailable};
    const auto it = m_entries.constFind(key);
    if (it == m_entries.cend())
        return {Status::NotFound, {}, {}};
    return {Status::Found, *it, {}};
}

bool InMemoryCredentialStore::write(const QString &key, const QString &value, QString *error)
{
    if (m_failing) {
        if (error)
            *error = unavailable;
        return false;
    }
    // Counts accepted writes only; storing the same value again counts too.
    ++m_writes;
    m_entries.insert(key, value);
    return true;
}

bool InMemoryCredentialStore::remove(const QString &key, QString *error)
{
    if (m_failing) {
        if (error)
            *error = unavailable;
        return false;
    }
    // An absent key is no error: removing it still returns true.
    m_entries.remove(key);
    return true;
}

} // namespace corvak
