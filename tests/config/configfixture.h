#pragma once

#include "messages_velmoran.pb.h"

#include <QList>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class ConfigRoot;
class ConfigurationPresenter;

namespace configtest {

// A client configuration with groups named by the list, each holding
// viewsPerGroup views "<group>/<i>" of rows 2, columns 3 and componentsPerView
// components.
std::shared_ptr<api::VelmoranClientConfig> clientConfig(const QStringList &groups, int viewsPerGroup = 0,
                                                        int componentsPerView = 0);

QStringList groupNames(const api::VelmoranClientConfig &config);

// Records every path signal of a root as one text line each, in order:
// "bi gridGroups 2 2", "ei gridGroups", "br ...", "er ...", "dc path", "mc",
// and "cc" for the presenter's configChanged when a presenter is given.
class RootRecorder
{
public:
    explicit RootRecorder(ConfigRoot *root, ConfigurationPresenter *presenter = nullptr);
    QStringList take();

private:
    std::shared_ptr<QStringList> m_lines;
};

} // namespace configtest
