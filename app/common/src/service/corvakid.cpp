/*
 * Prints a channel id in debug output as its decoded base, index, user and version fields.
 */
#include "corvakid.h"

QDebug operator<<(QDebug debug, CorvakId id)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "(baseID=" << id.baseId() << ", index=" << id.index()
                    << ", user=" << (id.isUser() ? "true" : "false") << ", version=" << id.version() << ")";
    return debug;
}
