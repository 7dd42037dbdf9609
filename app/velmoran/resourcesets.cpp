#include "resourcesets.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a function in the global namespace.
static void initCommonResourceSets()
{
    Q_INIT_RESOURCE(corvak_fonts);
    Q_INIT_RESOURCE(corvak_icons);
    Q_INIT_RESOURCE(corvak_qml_modules);
}

namespace corvak {

void registerCommonResourceSets()
{
    initCommonResourceSets();
}

} // namespace corvak
