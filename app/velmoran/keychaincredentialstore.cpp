/*
 * Turns QtKeychain's asynchronous jobs into blocking calls. Reading, writing and removing each
 * build a job on the stack, hand it to runToEnd, which spins a local event loop until the job
 * finishes, and then translate the job's error. One flag for the whole process admits a single
 * waiting job, whichever store object asked; a second request fails at once with the busy text.
 */
#include "keychaincredentialstore.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace corvak {

namespace {
bool g_running = false;

// False, without starting it, when another job is waited for: the wait runs
// events, and a call from one of them must not nest a second wait in the first.
bool runToEnd(QKeychain::Job &job)
{
    if (g_running)
        return false;
    g_running = true;
    // The job is the caller's local variable, and its error and data are read after the wait, so
    // it must not delete itself when it finishes.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Keys and clicks stay queued until the loop ends, but timers and other events still run,
    // which is how a second call can arrive here.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    g_running = false;
    return true;
}

const QString busyText = QStringLiteral("The credential store is busy with another request");
} // namespace

KeychainCredentialStore::KeychainCredentialStore(const QString &service) : m_service(service) {}

CredentialStore::ReadResult KeychainCredentialStore::read(const QString &key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    if (!runToEnd(job))
        return {Status::Failed, {}, busyText};
    switch (job.error()) {
    case QKeychain::NoError:
        return {Status::Found, job.textData(), {}};
    case QKeychain::EntryNotFound:
        return {Status::NotFound, {}, {}};
    default:
        return {Status::Failed, {}, job.errorString()};
    }
}

bool KeychainCredentialStore::write(const QString &key, const QString &value, QString *error)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    if (!runToEnd(job)) {
        if (error)
            *error = busyText;
        return false;
    }
    if (job.error() == QKeychain::NoError)
        return true;
    if (error)
        *error = job.errorString();
    return false;
}

bool KeychainCredentialStore::remove(const QString &key, QString *error)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    if (!runToEnd(job)) {
        if (error)
            *error = busyText;
        return false;
    }
    // A missing entry counts as removed, so removing the same key twice succeeds both times.
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
        return true;
    if (error)
        *error = job.errorString();
    return false;
}

} // namespace corvak
