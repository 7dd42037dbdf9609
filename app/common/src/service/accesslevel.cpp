/*
 * Looks up a level's key through Qt's enum metadata; valueToKey() returns null for an undeclared
 * number.
 */
#include "accesslevel.h"

#include <QMetaEnum>

namespace AccessLevel {

QString toText(int level)
{
    const char *key = QMetaEnum::fromType<Level>().valueToKey(level);
    return key ? QStringLiteral("AccessLevel::") + QLatin1String(key) : QString::number(level);
}

} // namespace AccessLevel
