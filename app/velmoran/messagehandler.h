#pragma once

#include <QtGlobal>

namespace corvak {

// Sends every log line to stderr and, once it is open, to the log file, in the
// same text. Installed first thing in main, before anything logs.
class MessageHandler
{
public:
    static void install();
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
};

} // namespace corvak
