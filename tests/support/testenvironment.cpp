/*
 * Builds one temporary folder tree for the process, points the home and XDG variables into it and
 * has it removed at exit. g_root holds its path and also marks the work as done, so a repeated
 * isolateEnvironment() returns the same folder.
 */
#include "testenvironment.h"

#include <QDir>

#include <cstdlib>
#include <unistd.h>

namespace corvak::test {

namespace {
QString g_root;

void removeRoot()
{
    // Setting the variable keeps the tree, even with an empty value.
    if (!g_root.isEmpty() && !qEnvironmentVariableIsSet("VELMORAN_KEEP_TEST_HOME"))
        QDir(g_root).removeRecursively();
}
} // namespace

QString isolateEnvironment()
{
    if (!g_root.isEmpty())
        return g_root;
    // mkdtemp() replaces the six X in place, so the buffer holds the real path afterwards.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/velmoran-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        qFatal("cannot create a temporary home folder");
    g_root = QString::fromLocal8Bit(pattern);
    const QDir root(g_root);
    const struct
    {
        const char *variable;
        const char *folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "home/.config"},
                   {"XDG_DATA_HOME", "home/.local/share"},
                   {"XDG_CACHE_HOME", "home/.cache"},
                   {"XDG_STATE_HOME", "home/.local/state"},
                   {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto &f : folders) {
        const QString path = root.filePath(QString::fromLatin1(f.folder));
        QDir().mkpath(path);
        qputenv(f.variable, path.toLocal8Bit());
    }
    // The XDG rules ask for a runtime folder open to its owner alone, mode 0700.
    QFile::setPermissions(root.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
    std::atexit(removeRoot);
    return g_root;
}

QString isolatedRoot() { return g_root; }

} // namespace corvak::test
