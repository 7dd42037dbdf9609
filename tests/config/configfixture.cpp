/*
 * Builds client configurations of a known shape and records Qt signals as short text lines, so
 * that a test can compare a whole sequence of notifications with one list. Both recorders connect
 * lambdas that append to a string list shared through a pointer, and take() hands over what has
 * gathered and empties that list. A test can thus call take() to drop the lines of its set-up and
 * again after the change it studies.
 */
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
            // Channel ids count up from 0 within each view, so a component's id equals its index:
            // three components get 0, 1 and 2. A test can tell from the id which element it has
            // read.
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
    // The lambdas hold their own reference to the list instead of this, so a signal that comes
    // after the recorder is gone still has a list to write to. The connections use root as context
    // and end with it, not with the recorder.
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

ModelRecorder::ModelRecorder(QAbstractItemModel *model)
    : m_lines(std::make_shared<QStringList>()),
      m_tester(new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest))
{
    auto lines = m_lines;
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, m_tester,
                     [lines](const QModelIndex &, int f, int l) {
                         lines->append(QStringLiteral("bi %1 %2").arg(f).arg(l));
                     });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, m_tester,
                     [lines] { lines->append(QStringLiteral("ei")); });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, m_tester,
                     [lines](const QModelIndex &, int f, int l) {
                         lines->append(QStringLiteral("br %1 %2").arg(f).arg(l));
                     });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, m_tester,
                     [lines] { lines->append(QStringLiteral("er")); });
    QObject::connect(model, &QAbstractItemModel::modelReset, m_tester,
                     [lines] { lines->append(QStringLiteral("reset")); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, m_tester,
                     [lines](const QModelIndex &a, const QModelIndex &b, const QList<int> &roles) {
                         QStringList r;
                         for (int role : roles)
                             r << QString::number(role);
                         // An empty role list prints as [] and, by Qt's convention, means that any
                         // role may have changed: rows 0 to 2 without roles give "dc 0-2 []".
                         lines->append(
                             QStringLiteral("dc %1-%2 [%3]").arg(a.row()).arg(b.row()).arg(r.join(',')));
                     });
    QObject::connect(
        model, &QAbstractItemModel::headerDataChanged, m_tester, [lines](Qt::Orientation o, int f, int l) {
            lines->append(QStringLiteral("hdc %1 %2 %3").arg(o == Qt::Horizontal ? "h" : "v").arg(f).arg(l));
        });
}

ModelRecorder::~ModelRecorder()
{
    // The tester was made without a parent, so it is deleted here. It is also the context object
    // of the connections, so the recording ends with it.
    delete m_tester;
}

QStringList ModelRecorder::take()
{
    // Copy first, then clear in place. The lambdas keep pointing at this same list, so putting a
    // new list into m_lines instead would leave them writing to the old one.
    QStringList lines = *m_lines;
    m_lines->clear();
    return lines;
}

QStringList RootRecorder::take()
{
    QStringList lines = *m_lines;
    m_lines->clear();
    return lines;
}

} // namespace configtest
