// Edits through the configuration presenter on a full-size client configuration
// (7 grid groups of 8 grid views of 64 cells), with and without the write of
// "client.bin", and the list-model notifications after an append.
#include "benchmarkmain.h"
#include "clientconfigurationfile.h"
#include "configlistmodel.h"
#include "configmodel.h"
#include "configroot.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages_velmoran.pb.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int groups = 7;
constexpr int views = 8;
constexpr int cells = 64;

std::shared_ptr<api::VelmoranClientConfig> fullConfig()
{
    auto config = std::make_shared<api::VelmoranClientConfig>();
    for (int g = 0; g < groups; ++g) {
        api::GridViewGroup *group = config->add_gridgroups();
        group->set_name("Group " + std::to_string(g));
        for (int v = 0; v < views; ++v) {
            api::GridView *view = group->add_gridviews();
            view->set_name("View " + std::to_string(v));
            view->set_columns(8);
            view->set_rows(8);
            for (int c = 0; c < cells; ++c) {
                api::DynoComponent *component = view->add_components();
                component->mutable_numericalconfig()->set_channelid(uint32_t(c));
                component->mutable_numericalconfig()->set_customlabel("Cell " + std::to_string(c));
            }
        }
    }
    return config;
}

// Every 256 edits, outside the timing, the undo history and the property maps
// that edits replaced are let go: they would otherwise grow with the run.
void trimEvery256(benchmark::State &state, ConfigurationPresenter &presenter, qint64 edits)
{
    if (edits % 256 != 0)
        return;
    state.PauseTiming();
    presenter.clearUndoStack();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
}

// The models a window showing one grid view would have: the lists of groups,
// views and components and one message model per cell; resets and rebuilds are
// counted to show that edits leave untouched models alone.
struct Window
{
    std::vector<std::unique_ptr<QObject>> models;
    int resets = 0;
    int rebuilds = 0;

    Window(ConfigRoot *root, int group, int view)
    {
        auto list = [&](const QString &path) {
            auto model = std::make_unique<ConfigListModel>();
            model->setRoot(root);
            model->set_path(path);
            QObject::connect(model.get(), &QAbstractItemModel::modelReset, [this] { ++resets; });
            models.push_back(std::move(model));
        };
        const QString viewPath = QStringLiteral("gridGroups[%1].gridViews[%2]").arg(group).arg(view);
        list("gridGroups");
        list(QStringLiteral("gridGroups[%1].gridViews").arg(group));
        list(viewPath + ".components");
        for (int c = 0; c < cells; ++c) {
            auto model = std::make_unique<ConfigModel>();
            model->setRoot(root);
            model->set_path(viewPath + QStringLiteral(".components[%1]").arg(c));
            QObject::connect(model.get(), &ConfigModel::dataChanged, [this] { ++rebuilds; });
            models.push_back(std::move(model));
        }
        resets = rebuilds = 0;
    }
};

void editByPath(benchmark::State &state, bool writeFile)
{
    QTemporaryDir dir;
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    std::shared_ptr<api::VelmoranClientConfig> config;
    if (writeFile) {
        config = mountClientConfigurationFile(&presenter, dir.filePath("client.bin"));
        config->CopyFrom(*fullConfig());
    } else {
        config = fullConfig();
        presenter.setBinaryClientConfiguration(config);
    }
    Window window(presenter.clientRoot(), 3, 4);
    // An edit in another grid view than the one on screen.
    const QString path =
        QStringLiteral("gridGroups[5].gridViews[2].components[17].numericalConfig.channelId");
    uint value = 1000;
    for (auto _ : state) {
        presenter.modify(ConfigurationCommand::Edit, path, ++value, ConfigurationPresenter::Client);
        trimEvery256(state, presenter, value);
    }
    state.counters["model resets"] = window.resets;
    state.counters["map rebuilds"] = window.rebuilds;
    state.counters["bytes"] = double(config->ByteSizeLong());
}

void BM_EditByPath(benchmark::State &state)
{
    editByPath(state, false);
}
BENCHMARK(BM_EditByPath)->Unit(benchmark::kMicrosecond);

void BM_EditByPathWithFileWrite(benchmark::State &state)
{
    editByPath(state, true);
}
BENCHMARK(BM_EditByPathWithFileWrite)->Unit(benchmark::kMicrosecond);

// An edit of a cell that is on screen: one list row notice and one map rebuild.
void BM_EditOnScreen(benchmark::State &state)
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryClientConfiguration(fullConfig());
    Window window(presenter.clientRoot(), 3, 4);
    const QString path =
        QStringLiteral("gridGroups[3].gridViews[4].components[17].numericalConfig.customLabel");
    int value = 0;
    for (auto _ : state) {
        presenter.modify(ConfigurationCommand::Edit, path, QString::number(++value),
                         ConfigurationPresenter::Client);
        trimEvery256(state, presenter, value);
    }
    state.counters["model resets"] = window.resets;
    state.counters["map rebuilds per edit"] = double(window.rebuilds) / double(value);
}
BENCHMARK(BM_EditOnScreen)->Unit(benchmark::kMicrosecond);

// Append to the components of the grid view on screen, with the list model's
// row and path notices (the element is removed again outside the timing).
void BM_ListModelAfterAppend(benchmark::State &state)
{
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    presenter.setBinaryClientConfiguration(fullConfig());
    ConfigListModel model;
    model.setRoot(presenter.clientRoot());
    model.set_path("gridGroups[3].gridViews[4].components");
    int inserted = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    const QString path = QStringLiteral("gridGroups[3].gridViews[4].components");
    for (auto _ : state) {
        presenter.modify(ConfigurationCommand::Append, path, QVariant(), ConfigurationPresenter::Client);
        state.PauseTiming();
        presenter.modify(ConfigurationCommand::Remove, path + QStringLiteral("[%1]").arg(cells), QVariant(),
                         ConfigurationPresenter::Client);
        state.ResumeTiming();
    }
    state.counters["rows inserted"] = inserted;
}
BENCHMARK(BM_ListModelAfterAppend)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The presenter logs every command; keep the figures readable.
    qputenv("QT_LOGGING_RULES", "*.info=false");
    QCoreApplication app(argc, argv);
    return corvak::bench::runRegisteredBenchmarks(argc, argv);
}
