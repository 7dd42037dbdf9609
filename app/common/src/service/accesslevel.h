#pragma once

#include <QObject>
#include <QString>

// Access levels: an operation that requires a level is allowed when the
// current level is at least that level.
namespace AccessLevel {
Q_NAMESPACE

enum Level : int
{
    All = 0,
    Dealer = 1,
    OEM = 2,
    Developer = 3,
    Internal = 4
};
Q_ENUM_NS(Level)

// A level as its key for the log ("AccessLevel::Developer"); a number outside
// the enumeration as that number.
QString toText(int level);

} // namespace AccessLevel
