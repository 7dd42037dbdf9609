#pragma once

#include <QtGlobal>

// A time on the data logger's clock: signed milliseconds.
using TimestampMs = qint64;
