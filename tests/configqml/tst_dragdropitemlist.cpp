/*
 * Runs QML tests against a real presenter and records log output for them to query. reset mounts a
 * new configuration and installs recordMessage, which fills m_log through g_log; logged then
 * searches that list. Since reset also creates what groupNames reads, it has to be called first.
 */
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages_velmoran.pb.h"
#include "qmltypes.h"
#include "testenvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

namespace {
QStringList *g_log = nullptr;
QtMessageHandler g_previous = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_log)
        g_log->append(text);
    if (g_previous)
        g_previous(type, context, text);
}
} // namespace

// Gives the QML test a presenter with a mounted client configuration, as the
// program's windows have it ("config"), and a way to look at the result.
class Setup : public QObject
{
    Q_OBJECT
public:
    Setup() : m_presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor()) { g_log = &m_log; }
    // The message handler stays installed after this object is gone. Clearing g_log stops it from
    // appending to a destroyed list, while messages are still passed on.
    ~Setup() override { g_log = nullptr; }

    Q_INVOKABLE void reset(const QStringList &groups)
    {
        auto config = std::make_shared<api::VelmoranClientConfig>();
        for (const QString &name : groups)
            config->add_gridgroups()->set_name(name.toStdString());
        m_config = config;
        m_presenter.setBinaryClientConfiguration(config);
        // Inside a test function the test library's handler is in place: keep it behind ours.
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        // From the second reset on, the handler found may be recordMessage itself. Storing it as
        // g_previous would make the handler call itself without end.
        if (previous != recordMessage)
            g_previous = previous;
        // Cleared last, so messages from mounting the configuration don't count as results of the
        // test.
        m_log.clear();
    }
    Q_INVOKABLE QStringList groupNames() const
    {
        QStringList names;
        for (const auto &g : m_config->gridgroups())
            names << QString::fromStdString(g.name());
        return names;
    }
    Q_INVOKABLE bool logged(const QString &text) const
    {
        for (const QString &line : m_log)
            if (line.contains(text))
                return true;
        return false;
    }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath("qrc:/modules");
        engine->rootContext()->setContextProperty("config", &m_presenter);
        engine->rootContext()->setContextProperty("setup", this);
    }

private:
    ConfigurationPresenter m_presenter;
    std::shared_ptr<api::VelmoranClientConfig> m_config;
    QStringList m_log;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    corvak::registerQmlTypes();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_dragdropitemlist", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_dragdropitemlist.moc"
