#pragma once

#include "messages_velmoran.pb.h"

#include <QAbstractItemModelTester>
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

// Records what views hear from an item model, one text line per signal:
// "bi 2 2", "ei", "br 1 1", "er", "dc 0-2 [256]" (rows and roles), "reset",
// "hdc h 0 2". A model signal that breaks the item-model rules fails the test
// through the QAbstractItemModelTester attached here.
class ModelRecorder
{
public:
    explicit ModelRecorder(QAbstractItemModel *model);
    ~ModelRecorder();
    QStringList take();

private:
    std::shared_ptr<QStringList> m_lines;
    QAbstractItemModelTester *m_tester;
};

} // namespace configtest
