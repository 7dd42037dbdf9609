#pragma once

#include <QString>

// One row of the CAN monitor: a bus device and a CAN identifier. Rows sort by
// device (UTF-16 code units, case-sensitive), then by identifier.
struct CanMessageKey
{
    QString device;
    int address = 0;

    friend bool operator<(const CanMessageKey &a, const CanMessageKey &b)
    {
        const int c = QString::compare(a.device, b.device, Qt::CaseSensitive);
        return c != 0 ? c < 0 : a.address < b.address;
    }
    friend bool operator==(const CanMessageKey &a, const CanMessageKey &b)
    {
        return a.address == b.address && a.device == b.device;
    }
};
