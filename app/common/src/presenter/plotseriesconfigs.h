#pragma once

#include "listmodel.h"
#include "plotseriesconfig.h"

// A plot's series list: one role per series property, edits written through.
// setRowRoleData writes the value and still answers false.
using PlotSeriesConfigs = ListModel<PlotSeriesConfig, 0>;
