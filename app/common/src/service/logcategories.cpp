/*
 * Defines the logging categories declared in the header, each under the name that logging rules
 * use to address it.
 */
#include "logcategories.h"

Q_LOGGING_CATEGORY(lcRegistry, "velmoran.registry")
Q_LOGGING_CATEGORY(lcConfiguration, "velmoran.configuration")
Q_LOGGING_CATEGORY(lcTelemetry, "velmoran.telemetry")
Q_LOGGING_CATEGORY(lcLogger, "velmoran.logger")
Q_LOGGING_CATEGORY(lcShell, "velmoran.shell")
Q_LOGGING_CATEGORY(lcPlots, "velmoran.plots")
Q_LOGGING_CATEGORY(lcDeviceLink, "velmoran.devicelink")
