#pragma once

#include <QLoggingCategory>

// One logging category per subsystem, so that QT_LOGGING_RULES silences or
// raises one of them ("velmoran.configuration.info=false" drops the trace of
// every edit). The program's message pattern prints the lines without them.
Q_DECLARE_LOGGING_CATEGORY(lcRegistry)
Q_DECLARE_LOGGING_CATEGORY(lcConfiguration)
Q_DECLARE_LOGGING_CATEGORY(lcTelemetry)
Q_DECLARE_LOGGING_CATEGORY(lcLogger)
Q_DECLARE_LOGGING_CATEGORY(lcShell)
Q_DECLARE_LOGGING_CATEGORY(lcPlots)
Q_DECLARE_LOGGING_CATEGORY(lcDeviceLink)
