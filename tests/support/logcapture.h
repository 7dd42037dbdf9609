#pragma once

#include <QStringList>
#include <QtGlobal>

// Log lines written while one object lives, for checks on what reaches the log.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &msg) { lines().append(msg); });
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }
    static bool contains(const QString &line) { return lines().contains(line); }
    // How many lines hold text.
    static int count(const QString &text)
    {
        int n = 0;
        for (const QString &line : std::as_const(lines()))
            n += line.contains(text) ? 1 : 0;
        return n;
    }

private:
    QtMessageHandler previous;
};
