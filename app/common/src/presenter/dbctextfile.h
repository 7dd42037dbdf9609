#pragma once

#include <QString>
#include <QStringList>

// The statement lines of a DBC file, trimmed, as the importers read them: see
// dbcimport.h for what real files need beyond splitting at line ends.
class DbcTextFile
{
public:
    // False, with a warning, when the file cannot be opened.
    static bool readStatementLines(const QString &path, QStringList *lines);

    static QString decodeLine(QByteArrayView bytes);
};
