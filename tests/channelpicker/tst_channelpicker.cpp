#include "channelfixture.h"
#include "channelmanager.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages_velmoran.pb.h"
#include "qmltypes.h"
#include "testenvironment.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

// Gives the QML tests a loaded registry ("channelManager") and a presenter with a
// mounted client configuration holding one numerical gauge ("config"), as the
// program's windows have them, and a way to read the gauge's fields back.
class Setup : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void reset(uint channelId, uint syncChannelId)
    {
        auto config = std::make_shared<api::VelmoranClientConfig>();
        auto *gauge = config->add_gridgroups()->add_gridviews()->add_components()->mutable_numericalconfig();
        gauge->set_channelid(channelId);
        gauge->set_syncchannelid(syncChannelId);
        m_config = config;
        m_presenter->setBinaryClientConfiguration(config);
        m_presenter->clearUndoStack();
    }
    Q_INVOKABLE uint channelId() const { return gauge().channelid(); }
    Q_INVOKABLE uint syncChannelId() const { return gauge().syncchannelid(); }

public slots:
    // The registry opens its database through SQL plugins, so it is made once
    // the test's application exists.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_channels) {
            m_channels = corvak::test::makeSmallRegistryInDataFolder();
            if (!m_channels->ready())
                qFatal("The channel registry did not load its fixture");
            m_presenter = std::make_unique<ConfigurationPresenter>(m_channels.get(), "api",
                                                                   api::EnumReflectionAnchor_descriptor());
        }
        engine->addImportPath("qrc:/modules");
        engine->rootContext()->setContextProperty("channelManager", m_channels.get());
        engine->rootContext()->setContextProperty("config", m_presenter.get());
        engine->rootContext()->setContextProperty("setup", this);
    }

private:
    const api::DynoComponentNumerical &gauge() const
    {
        return m_config->gridgroups(0).gridviews(0).components(0).numericalconfig();
    }

    std::unique_ptr<ChannelManager> m_channels;
    std::unique_ptr<ConfigurationPresenter> m_presenter;
    std::shared_ptr<api::VelmoranClientConfig> m_config;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    corvak::registerQmlTypes();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_channelpicker", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_channelpicker.moc"
