/*
 * Runs QML tests against a real presenter. Qt Quick Test hands the engine to qmlEngineAvailable,
 * which publishes the presenter and the Setup object to QML. A test calls reset before groupNames,
 * because reset creates the configuration that groupNames reads.
 */
#include "configurationpresenter.h"
#include "configurationqmltypes.h"
#include "constants.pb.h"
#include "messages_velmoran.pb.h"
#include "testenvironment.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

// The presenter as the windows have it ("config"), a folder for the files and
// a look at the mounted client configuration.
class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() : m_presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor()) {}

    Q_INVOKABLE void reset(const QStringList &groups)
    {
        m_config = std::make_shared<api::VelmoranClientConfig>();
        for (const QString &name : groups)
            m_config->add_gridgroups()->set_name(name.toStdString());
        m_presenter.setBinaryClientConfiguration(m_config);
    }
    Q_INVOKABLE QStringList groupNames() const
    {
        QStringList names;
        for (const auto &g : m_config->gridgroups())
            names << QString::fromStdString(g.name());
        return names;
    }
    Q_INVOKABLE QUrl fileUrl(const QString &name) const { return QUrl::fromLocalFile(m_dir.filePath(name)); }
    Q_INVOKABLE bool exists(const QString &name) const
    {
        QFileInfo file(m_dir.filePath(name));
        // An empty file doesn't count, so a file made by touch is reported only once something has
        // been written to it.
        return file.exists() && file.size() > 0;
    }
    // Makes the file when it is missing, so that the file dialog can select it.
    Q_INVOKABLE void touch(const QUrl &url) const
    {
        QFile file(url.toLocalFile());
        // Opening with WriteOnly truncates, so a file that is already there is left alone and
        // keeps its content.
        if (!file.exists())
            file.open(QIODevice::WriteOnly);
    }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath("qrc:/modules");
        engine->rootContext()->setContextProperty("config", &m_presenter);
        engine->rootContext()->setContextProperty("setup", this);
    }

private:
    // The folder and its files are deleted with this object. Declared first, it is destroyed last,
    // after the presenter.
    QTemporaryDir m_dir;
    ConfigurationPresenter m_presenter;
    std::shared_ptr<api::VelmoranClientConfig> m_config;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    registerConfigurationQmlTypes();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_configbuttons", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_configbuttons.moc"
