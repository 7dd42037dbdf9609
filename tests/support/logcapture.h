#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace corvak::test {

// Records every log line made while it lives, as Qt formats the message text
// ("Invalid path \"a.b\""), and passes each on to the handler it replaced, so
// that QTest::ignoreMessage still sees them. One at a time, GUI thread.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    bool contains(const QString &line) const { return m_lines.contains(line); }
    void clear() { m_lines.clear(); }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace corvak::test
