#include "configfixture.h"

#include "configroot.h"
#include "configurationpresenter.h"

namespace configtest {

std::shared_ptr<api::VelmoranClientConfig> clientConfig(const QStringList &groups, int viewsPerGroup,
                                                        int componentsPerView)
{
    auto config = std::make_shared<api::VelmoranClientConfig>();
    for (const QString &name : groups) {
        api::GridViewGroup *group = config->add_gridgroups();
        group->set_name(name.toStdString());
        for (int v = 0; v < viewsPerGroup; ++v) {
            api::GridView *view = group->add_gridviews();
            view->set_name(QStringLiteral("%1/%2").arg(name).arg(v).toStdString());
            view->set_rows(2);
            view->set_columns(3);
            for (int c = 0; c < componentsPerView; ++c)
                view->add_components()->mutable_numericalconfig()->set_channelid(uint32_t(c));
        }
    }
    return config;
}

QStringList groupNames(const api::VelmoranClientConfig &config)
{
    QStringList names;
    for (const auto &group : config.gridgroups())
        names << QString::fromStdString(group.name());
    return names;
}

RootRecorder::RootRecorder(ConfigRoot *root, ConfigurationPresenter *presenter)
    : m_lines(std::make_shared<QStringList>())
{
    auto lines = m_lines;
    if (presenter)
        QObject::connect(presenter, &ConfigurationPresenter::configChanged, root,
                         [lines] { lines->append(QStringLiteral("cc")); });
    QObject::connect(root, &ConfigRoot::beginInsertRows, root, [lines](const QString &p, int f, int l) {
        lines->append(QStringLiteral("bi %1 %2 %3").arg(p).arg(f).arg(l));
    });
    QObject::connect(root, &ConfigRoot::endInsertRows, root,
                     [lines](const QString &p) { lines->append(QStringLiteral("ei ") + p); });
    QObject::connect(root, &ConfigRoot::beginRemoveRows, root, [lines](const QString &p, int f, int l) {
        lines->append(QStringLiteral("br %1 %2 %3").arg(p).arg(f).arg(l));
    });
    QObject::connect(root, &ConfigRoot::endRemoveRows, root,
                     [lines](const QString &p) { lines->append(QStringLiteral("er ") + p); });
    QObject::connect(root, &ConfigRoot::dataChanged, root,
                     [lines](const QString &p) { lines->append(QStringLiteral("dc ") + p); });
    QObject::connect(root, &ConfigRoot::messageChanged, root,
                     [lines] { lines->append(QStringLiteral("mc")); });
}

QStringList RootRecorder::take()
{
    QStringList lines = *m_lines;
    m_lines->clear();
    return lines;
}

} // namespace configtest
