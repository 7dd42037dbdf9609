/*
 * Checks that the standard folders of a test process lie under the isolated root and that the QML
 * module's qmldir is compiled in as a resource.
 */
#include "testenvironment.h"

#include <QFile>
#include <QStandardPaths>

// The test environment never touches the real user's folders.
class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void homeIsIsolated()
    {
        const QString root = corvak::test::isolatedRoot();
        // Needed before the checks below: every string starts with an empty one, so an empty root
        // would let them all pass.
        QVERIFY(!root.isEmpty());
        QVERIFY(QDir::homePath().startsWith(root));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(root));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::ConfigLocation).startsWith(root));
    }

    void qmlModuleTreeIsEmbedded()
    {
        QVERIFY(QFile::exists(":/modules/Corvak/UIComponents/qmldir"));
    }
};

CORVAK_TEST_MAIN(TestFrame)
#include "tst_frame.moc"
