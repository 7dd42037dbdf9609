/*
 * Loads the client configuration from a file into the presenter and then writes it back whenever
 * the presenter reports a change. A missing file simply starts an empty configuration. One that
 * does not parse is moved or copied aside first, and if that fails, saving stays off so that the
 * file is not overwritten.
 */
#include "clientconfigurationfile.h"
#include "logcategories.h"

#include "configurationpresenter.h"
#include "messages_velmoran.pb.h"

#include <QDebug>
#include <QFile>

namespace {

QString freeBadName(const QString &path)
{
    // Earlier copies are kept: "a.cfg" becomes "a.cfg.bad", the next one "a.cfg.bad.1", then
    // "a.cfg.bad.2".
    QString bad = path + QStringLiteral(".bad");
    for (int n = 1; QFile::exists(bad); ++n)
        bad = path + QStringLiteral(".bad.") + QString::number(n);
    return bad;
}

// False when the unreadable file could not be kept.
bool setAside(const QString &path)
{
    const QString bad = freeBadName(path);
    // Copying is the fallback when renaming fails; the original then stays in place until the next
    // save replaces it.
    if (QFile::rename(path, bad) || QFile::copy(path, bad)) {
        qCWarning(lcConfiguration) << "Client configuration file does not parse, kept as" << bad;
        return true;
    }
    qCWarning(lcConfiguration) << "Client configuration file does not parse and cannot be kept aside" << path;
    return false;
}

} // namespace

std::shared_ptr<api::VelmoranClientConfig> mountClientConfigurationFile(ConfigurationPresenter *presenter,
                                                                        const QString &path)
{
    auto config = std::make_shared<api::VelmoranClientConfig>();
    bool writable = true;
    if (QFile::exists(path) && !readMessageFromFile(path, config)) {
        // A failed read can leave some fields filled, so the message is emptied before use.
        config->Clear();
        writable = setAside(path);
    }
    // Comes before the connection below, so that setting the loaded configuration cannot itself
    // trigger a save.
    presenter->setBinaryClientConfiguration(config);
    if (!writable) {
        qCWarning(lcConfiguration) << "Client configuration changes will not be saved";
        return config;
    }
    QObject::connect(presenter, &ConfigurationPresenter::configChanged, presenter,
                     [path](std::shared_ptr<google::protobuf::Message> msg) {
                         // The signal carries a general message pointer; other message types are
                         // ignored here and never reach this file.
                         if (std::dynamic_pointer_cast<api::VelmoranClientConfig>(msg))
                             writeMessageToFile(path, msg);
                     });
    return config;
}
