#pragma once

#include <QString>

#include <cstdarg>
#include <cstdio>

namespace corvak {

// Console output for command-line messages. A formatted message is cut to
// 4095 bytes. Each returns true when a console stream was there to write to.
bool consolePrintf(const char *format, ...) __attribute__((format(printf, 1, 2)));
bool consoleErrorPrintf(const char *format, ...) __attribute__((format(printf, 1, 2)));
bool consolePrintf(const QString &text);
bool consoleErrorPrintf(const QString &text);

// The common part: formats into the 4096-byte buffer and writes it to stream.
bool consoleWrite(std::FILE *stream, const char *format, std::va_list args);

} // namespace corvak
