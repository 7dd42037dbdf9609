/*
 * Keeps a copy of each Qt log message while a LogCapture lives, and passes it on to the handler
 * installed before.
 */
#include "logcapture.h"

namespace corvak::test {

namespace {
LogCapture *g_capture = nullptr;
QtMessageHandler g_previous = nullptr;
} // namespace

LogCapture::LogCapture()
{
    // record() finds its object through this one pointer, so captures cannot be nested.
    Q_ASSERT(!g_capture);
    g_capture = this;
    m_previous = qInstallMessageHandler(&LogCapture::record);
    g_previous = m_previous;
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    g_capture = nullptr;
    g_previous = nullptr;
}

void LogCapture::record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_capture)
        g_capture->m_lines.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace corvak::test
