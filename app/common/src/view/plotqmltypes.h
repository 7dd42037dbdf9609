#pragma once

// Registers the plot items QML creates in module Corvak 1.0: "GpuTimePlot".
// The GPU XY plot is not registered; nothing in the program creates one.
void registerPlotQmlTypes();
