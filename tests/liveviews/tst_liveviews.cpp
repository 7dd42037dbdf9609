#include "batchrecorder.h"
#include "channelmanager.h"
#include "channelqmltypes.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "liveregistry.h"
#include "manualclock.h"
#include "testenvironment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Gives the panels what a window has: the registry and the live models, the
// models on a manual clock that "setup" moves.
class Setup : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void feedValue(double id, const QVariant &value)
    {
        data->updateValues(0, values({{CorvakId::Raw(id), value}}));
    }
    Q_INVOKABLE void feedEvent(double id) { events->updateEvents(0, values({{CorvakId::Raw(id), 1}})); }
    Q_INVOKABLE void advance(int ms)
    {
        clock.advance(ms);
        data->scanChannelStatus();
    }
    Q_INVOKABLE double epochMs() const { return double(clock.epochMs()); }
    Q_INVOKABLE void reset()
    {
        data->clear();
        events->clear();
    }
    // Warnings the panels raised since the last call; each test case ends by asking.
    Q_INVOKABLE QString takeViewWarnings()
    {
        const QString text = viewWarnings().join(QLatin1Char('\n'));
        viewWarnings().clear();
        return text;
    }
    Q_INVOKABLE QString grabFolder() const { return qEnvironmentVariable("CORVAK_GRAB_DIR"); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!registry) {
            previousHandler = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                    if (type == QtWarningMsg && message.contains(QLatin1String("Corvak/Views/")))
                        viewWarnings().append(message);
                    previousHandler(type, context, message);
                });
            registerChannelQmlTypes();
            registry = makeLiveRegistry();
            data = std::make_unique<LiveDataListModel>(registry.get());
            data->setClock(&clock);
            events = std::make_unique<LiveEventListModel>(registry.get());
            events->setClock(&clock);
        }
        engine->addImportPath(QStringLiteral("qrc:/modules"));
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("channelManager"), registry.get());
        context->setContextProperty(QStringLiteral("liveDataListModel"), data.get());
        context->setContextProperty(QStringLiteral("liveEventListModel"), events.get());
        context->setContextProperty(QStringLiteral("setup"), this);
    }

private:
    static QStringList &viewWarnings()
    {
        static QStringList warnings;
        return warnings;
    }
    static inline QtMessageHandler previousHandler = nullptr;

    ManualClock clock;
    std::unique_ptr<ChannelManager> registry;
    std::unique_ptr<LiveDataListModel> data;
    std::unique_ptr<LiveEventListModel> events;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_liveviews", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_liveviews.moc"
