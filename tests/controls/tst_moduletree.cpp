/*
 * Loads the QML modules embedded as resources and fails on any error or warning. readQmldir and
 * moduleFolders supply the table rows, so a file added to an existing module is tested without a
 * change here. initTestCase builds the channel manager, presenter and window first and publishes
 * them in the one engine that the tests share. While g_warnings is set, recordMessage collects
 * what QML reports during creation and destruction.
 */
#include "channelfixture.h"
#include "channelmanager.h"
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "qmltypes.h"
#include "testenvironment.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

namespace {
QStringList *g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Debug and info output is ignored; warnings and anything more severe are kept.
    if (g_warnings && type != QtDebugMsg && type != QtInfoMsg)
        g_warnings->append(text);
    if (g_previous)
        g_previous(type, context, text);
}

const QString moduleRoot = QStringLiteral(":/modules/Corvak");

// One type line of a qmldir file. The version in it is not kept.
struct QmldirEntry
{
    QString folder;
    QString name;
    QString file;
    bool singleton = false;
};

// Returns an empty list if the file can't be opened, and then leaves both output parameters
// untouched. Either may be null when the caller doesn't need it.
QList<QmldirEntry> readQmldir(const QString &folder, QString *moduleLine = nullptr, bool *crlf = nullptr)
{
    QFile file(moduleRoot + "/" + folder + "/qmldir");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (crlf)
        *crlf = bytes.count('\n') > 0 && bytes.count('\n') == bytes.count("\r\n");
    QList<QmldirEntry> entries;
    for (const QByteArray &raw : bytes.split('\n')) {
        // Trimming also removes the CR that splitting at LF leaves at the end of the line.
        const QStringList words = QString::fromUtf8(raw).trimmed().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words[0] == "module") {
            if (moduleLine)
                *moduleLine = words.join(' ');
            continue;
        }
        const bool singleton = words[0] == "singleton";
        // "singleton Foo 1.0 Foo.qml" loses its first word, so both forms end up as name, version,
        // file. Lines that don't have three words left are skipped.
        const QStringList rest = singleton ? words.mid(1) : words;
        if (rest.size() == 3)
            entries.append({folder, rest[0], rest[2], singleton});
    }
    return entries;
}

QStringList moduleFolders()
{
    QStringList folders;
    QDirIterator it(moduleRoot, QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext())
        folders << QFileInfo(it.next()).fileName();
    // Sorted so that the rows come in the same order on each run.
    folders.sort();
    return folders;
}
} // namespace

// Every file of the embedded QML module tree in a real engine: each qmldir entry
// is instantiated by its module name, each file the qmldir does not list by its
// URL, with the context properties a window gives them. Any error or warning fails.
class ModuleTreeTest : public QObject
{
    Q_OBJECT

private slots:
    // The channel manager has to exist before the presenter, which is given a plain pointer to it.
    // Context properties are set before any component is created, so bindings find them at once.
    void initTestCase()
    {
        m_channels = corvak::test::makeSmallRegistryInDataFolder();
        QVERIFY(m_channels->ready());
        m_presenter = std::make_unique<ConfigurationPresenter>(m_channels.get(), "api",
                                                               api::EnumReflectionAnchor_descriptor());
        m_engine.addImportPath("qrc:/modules");
        m_engine.rootContext()->setContextProperty("channelManager", m_channels.get());
        m_engine.rootContext()->setContextProperty("config", m_presenter.get());
        m_engine.rootContext()->setContextProperty("quickView", &m_window);
        m_window.resize(800, 600);
    }

    void qmldirsListOnlyExistingFiles_data()
    {
        QTest::addColumn<QString>("folder");
        for (const QString &folder : moduleFolders())
            QTest::newRow(qPrintable(folder)) << folder;
    }
    void qmldirsListOnlyExistingFiles()
    {
        QFETCH(QString, folder);
        QString moduleLine;
        bool crlf = false;
        const auto entries = readQmldir(folder, &moduleLine, &crlf);
        QVERIFY2(!entries.isEmpty(), "a module folder without a qmldir");
        QVERIFY2(crlf, "qmldir lines end in CRLF");
        // The declared module name need not match the folder, as with Misc and Views. A folder
        // missing from this table yields an empty string, so its module line fails the comparison
        // until an entry is added.
        static const QHash<QString, QString> expected{
            {"UIComponents", "module UIComponents"}, {"Misc", "module Corvak.Misc"},
            {"Views", "module ConfigViews"},         {"Gauges", "module Gauges"},
            {"Helpers", "module Helpers"},           {"Dialogs", "module Dialogs"}};
        QCOMPARE(moduleLine, expected.value(folder));
        for (const auto &entry : entries)
            QVERIFY2(QFile::exists(moduleRoot + "/" + folder + "/" + entry.file), qPrintable(entry.file));
    }

    // Produces two kinds of row: listed types get a small QML source and no URL, unlisted .qml
    // files get a URL and no source. The empty source is what tells the test which kind it has.
    void createEveryModuleFile_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QUrl>("url");
        for (const QString &folder : moduleFolders()) {
            QSet<QString> listed;
            for (const auto &entry : readQmldir(folder)) {
                // Remembered so that the directory scan below doesn't add the same file a second
                // time.
                listed.insert(entry.file);
                const QString import = "import QtQuick\nimport Corvak." + folder + "\n";
                // Delegates are made by their view; containers get children, so
                // that what they draw around them (handles, tabs) is made too.
                static const QHash<QString, QString> inView{
                    {"CvListViewDelegate",
                     "ListView { width: 100; height: 100; model: ListModel { ListElement { "
                     "name: \"Engine\" } } delegate: CvListViewDelegate {} }"},
                    {"CvSplitView", "CvSplitView { width: 200; height: 100; Item { implicitWidth: 50 } "
                                    "Item { implicitWidth: 50 } }"},
                    {"CvTabBar", "CvTabBar { width: 200; CvTabButton { text: \"A\"; showIcon: true } "
                                 "CvTabButton { text: \"B\"; closeButton: true; canMove: true } }"},
                    {"CvMenuBar", "CvMenuBar { CvMenu { title: \"File\" } }"},
                    {"SettingsPanel",
                     "SettingsPanel { width: 200; label: \"Panel\"; Item { implicitHeight: 20 } }"},
                    {"CvMultiTabbedDrawer", "CvMultiTabbedDrawer { tabIcons: [\"\\uE8B8\"]; Item {} }"}};
                QString source;
                if (inView.contains(entry.name))
                    source = import + inView.value(entry.name) + "\n";
                else if (entry.singleton || !entry.file.endsWith(".qml"))
                    source = import + "QtObject { readonly property var probe: " + entry.name + " }\n";
                else
                    source = import + entry.name + " {}\n";
                QTest::newRow(qPrintable(folder + "/" + entry.name)) << source << QUrl();
            }
            QDirIterator it(moduleRoot + "/" + folder, {"*.qml"}, QDir::Files);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                // Resource paths from the iterator start with ":/", so putting "qrc" in front
                // gives a URL such as "qrc:/modules/Corvak/...".
                if (!listed.contains(info.fileName()))
                    QTest::newRow(qPrintable(folder + "/" + info.fileName()))
                        << QString() << QUrl("qrc" + info.filePath());
            }
        }
    }
    void createEveryModuleFile()
    {
        QFETCH(QString, source);
        QFETCH(QUrl, url);
        QStringList warnings;
        g_warnings = &warnings;
        g_previous = qInstallMessageHandler(recordMessage);

        QQmlComponent component(&m_engine);
        if (source.isEmpty())
            component.loadUrl(url);
        else
            component.setData(source.toUtf8(), QUrl("qrc:/probe.qml"));
        QObject *object = component.create();
        // create returns null when the source doesn't compile, and errorString then gives the
        // reason.
        QVERIFY2(object, qPrintable(component.errorString()));
        // Visual items are placed in the window so that code relying on one can work. This sets
        // only the visual parent, not ownership, so the object is still deleted by hand.
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(m_window.contentItem());
        // Work queued during creation runs now, while the object is alive and warnings are being
        // collected. The second call after the delete does the same for work queued by
        // destruction.
        QCoreApplication::processEvents();
        delete object;
        QCoreApplication::processEvents();

        qInstallMessageHandler(g_previous);
        g_warnings = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    // Closing from any window's title bar ends the program, not only that window.
    void titleBarCloseQuitsTheProgram()
    {
        QQmlComponent component(&m_engine);
        component.setData(
            "import QtQuick\nimport Corvak.UIComponents\nItem { CvTitleBar {} CvTitleBar { objectName: "
            "\"second\" } }",
            QUrl("qrc:/probe.qml"));
        std::unique_ptr<QObject> windows(component.create());
        QVERIFY2(windows, qPrintable(component.errorString()));
        // The engine emits quit when QML calls Qt.quit(), so the request can be counted here
        // without ending the test run.
        QSignalSpy quit(&m_engine, &QQmlEngine::quit);
        QObject *close = windows->findChild<QObject *>("second")->findChild<QObject *>("closeButton");
        QVERIFY(close);
        // Invoked by name on the button, so no mouse event or visible window is needed.
        QMetaObject::invokeMethod(close, "activated");
        QCOMPARE(quit.count(), 1);
    }

private:
    // Members are destroyed in reverse order: the engine goes first, then the window, the
    // presenter and the channels, so the objects published to QML outlive the engine using them.
    std::unique_ptr<ChannelManager> m_channels;
    std::unique_ptr<ConfigurationPresenter> m_presenter;
    QQuickWindow m_window;
    QQmlEngine m_engine;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    QApplication app(argc, argv);
    corvak::registerQmlTypes();
    corvak::registerColorValueType();
    // Created after the application object because it holds a QQuickWindow, which needs one to
    // exist.
    ModuleTreeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moduletree.moc"
