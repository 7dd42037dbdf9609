#include "messagehandler.h"

#include "logfile.h"

#include <QString>

#include <cstdio>

namespace corvak {

void MessageHandler::install()
{
    // The lines as the program writes them, without their category (the
    // environment's QT_MESSAGE_PATTERN still wins).
    qSetMessagePattern(QStringLiteral("%{message}"));
    qInstallMessageHandler(&MessageHandler::handle);
}

void MessageHandler::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    line.append('\n');
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    LogFile::append(line);
}

} // namespace corvak
