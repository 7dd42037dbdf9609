#include "channelfixture.h"
#include "channelmanager.h"
#include "gpxfileparser.h"
#include "inmemorycredentialstore.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluemodel.h"
#include "settingspresenter.h"
#include "testenvironment.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

// Gives the QML tests what the program's windows give the track page: the
// settings ("settingsPresenter") and the live values ("realtimeChannelData"),
// and lets them feed a live value, choose a channel's unit and find the page's
// files.
class Setup : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void feed(uint channelId, double value)
    {
        m_live->realtimeChannelValuesUpdate(1, {{CorvakId(channelId), QVariant(value)}});
    }
    // Shows the channel in the unit, as the user's unit preference does.
    Q_INVOKABLE void setDisplayUnit(uint channelId, const QString &unit)
    {
        m_channels->overrideChannelUnits(CorvakId(channelId).baseId(), unit);
    }
    Q_INVOKABLE QUrl trackViewUrl() const { return QUrl::fromLocalFile(QStringLiteral(TRACK_VIEW_QML)); }
    Q_INVOKABLE QUrl dataUrl(const QString &name) const
    {
        return QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/") + name);
    }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_channels) {
            // The shipped channels: the page reads them in their own units.
            m_channels = corvak::test::makeLoadedChannelManager(corvak::test::generatedChannelDatabase(),
                                                                m_preferences.filePath("prefs.db"));
            m_settings = std::make_unique<corvak::SettingsPresenter>(&m_credentials);
            m_live = std::make_unique<RealtimeChannelData>(m_channels.get());
        }
        engine->addImportPath("qrc:/modules");
        engine->rootContext()->setContextProperty("channelManager", m_channels.get());
        engine->rootContext()->setContextProperty("settingsPresenter", m_settings.get());
        engine->rootContext()->setContextProperty("realtimeChannelData", m_live.get());
        engine->rootContext()->setContextProperty("setup", this);
    }

private:
    QTemporaryDir m_preferences;
    corvak::InMemoryCredentialStore m_credentials;
    std::unique_ptr<ChannelManager> m_channels;
    std::unique_ptr<corvak::SettingsPresenter> m_settings;
    std::unique_ptr<RealtimeChannelData> m_live;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    // The program sets this at start; the test runner does not.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    qmlRegisterType<RealtimeChannelValueModel>("Corvak", 1, 0, "RealtimeChannelValueModel");
    qmlRegisterType<GpxFileParser>("Corvak", 1, 0, "GpxFileParser");
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_trackview", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_trackview.moc"
