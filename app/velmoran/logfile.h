#pragma once

#include <QByteArray>
#include <QDir>

namespace corvak {

// "app.log" in the data folder: rotated at start when larger than the
// threshold, then open for appending until shutdown. The one log file of the
// process lives here, so the message handler can reach it from any thread.
class LogFile
{
public:
    static constexpr qint64 rotationThreshold = 33554432; // 32 MiB

    // Rotates and opens the log file in dataFolder, then logs the start line.
    // Lines logged before this are written after the start line. False when
    // the file could not be opened (the program then logs to stderr only).
    static bool open(QDir dataFolder);
    // Closes the file and forgets it.
    static void close();
    static bool isOpen();
    static QString fileName();

    // Appends one formatted line. Before the first open the line is held.
    static void append(const QByteArray &line);
};

} // namespace corvak
