/*
 * Makes the plot list types and GpuTimePlot creatable from QML.
 */
#include "plotqmltypes.h"

#include "gputimeplot.h"

#include <QtQml>

void registerPlotQmlTypes()
{
    registerPlotListTypes();
    qmlRegisterType<GpuTimePlot>("Corvak", 1, 0, "GpuTimePlot");
}
