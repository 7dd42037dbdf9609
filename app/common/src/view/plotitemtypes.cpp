/*
 * Makes both list types known to Qt's meta-type system by name.
 */
#include "plotitemtypes.h"

void registerPlotListTypes()
{
    qRegisterMetaType<IdList>("IdList");
    qRegisterMetaType<ColorList>("ColorList");
}
