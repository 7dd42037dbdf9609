#include "cursorpositionprovider.h"
#include "qmltypes.h"
#include "testenvironment.h"

#include <QCursor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Gives the QML tests the module tree, the program's types of "Corvak" 1.0
// (ColorValue as the window factory registers it), the cursor position
// provider a window has ("screenMousePosition"), and a way to place the cursor.
class Setup : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void setCursor(int x, int y) { QCursor::setPos(x, y); }

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath("qrc:/modules");
        engine->rootContext()->setContextProperty("screenMousePosition", &m_cursor);
        engine->rootContext()->setContextProperty("setup", this);
    }

private:
    CursorPositionProvider m_cursor;
};

int main(int argc, char **argv)
{
    corvak::test::isolateEnvironment();
    QTEST_SET_MAIN_SOURCE_PATH
    corvak::registerQmlTypes();
    corvak::registerColorValueType();
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "tst_controls", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_controls.moc"
