/*
 * Prints an enumeration id in the debug log as number and user flag.
 */
#include "corvakenum.h"

QDebug operator<<(QDebug debug, CorvakEnum id)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "CorvakEnum(id=" << id.enumId() << ", user=" << (id.isUser() ? "true" : "false")
                    << ")";
    return debug;
}
