#include "safepath.h"

#include <QDir>
#include <QFileInfo>

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool liesInside(const QString &path, const QString &root)
{
    const QString canonicalRoot = QDir(root).canonicalPath();
    if (canonicalRoot.isEmpty())
        return false;
    const QFileInfo info(path);
    // A dangling link resolves to nothing and is refused: writing through it
    // would create its target, wherever that is.
    const QString canonical =
        info.exists() || info.isSymLink() ? info.canonicalFilePath() : info.absoluteDir().canonicalPath();
    return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
}
