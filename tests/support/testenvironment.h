#pragma once

#include <QApplication>
#include <QString>
#include <QtTest>

namespace corvak::test {

// Points HOME and the XDG folders at a fresh temporary folder (removed at exit),
// so that no test reads or writes a real user's settings, data or credentials.
// Call before the application object exists. Returns the folder.
QString isolateEnvironment();

// The folder isolateEnvironment() made, empty before it ran.
QString isolatedRoot();

} // namespace corvak::test

// Like QTEST_MAIN, but in an isolated environment.
#define CORVAK_TEST_MAIN(TestObject)                                                                         \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        corvak::test::isolateEnvironment();                                                                  \
        QApplication app(argc, argv);                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
