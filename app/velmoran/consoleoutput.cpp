#include "consoleoutput.h"

namespace corvak {

namespace {
constexpr std::size_t bufferSize = 4096;
}

bool consoleWrite(std::FILE *stream, const char *format, std::va_list args)
{
    char buffer[bufferSize];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    // On Linux the program inherits its parent's streams: there is no console
    // to attach to, so a missing stream is the only "no console" case.
    if (!stream)
        return false;
    std::fputs(buffer, stream);
    std::fflush(stream);
    return true;
}

bool consolePrintf(const char *format, ...)
{
    std::va_list args;
    va_start(args, format);
    const bool found = consoleWrite(stdout, format, args);
    va_end(args);
    return found;
}

bool consoleErrorPrintf(const char *format, ...)
{
    std::va_list args;
    va_start(args, format);
    const bool found = consoleWrite(stderr, format, args);
    va_end(args);
    return found;
}

bool consolePrintf(const QString &text)
{
    return consolePrintf("%s", text.toLocal8Bit().constData());
}

bool consoleErrorPrintf(const QString &text)
{
    return consoleErrorPrintf("%s", text.toLocal8Bit().constData());
}

} // namespace corvak
