#pragma once

#include <QtGlobal>

// One data byte of the latest frame, flagged when it differs from the frame before.
struct CanDataByte
{
    quint32 value = 0;
    bool changed = false;
};
