#pragma once

#include <QString>

// One tab: its name and the optional icons on either side of it.
struct TabBarItem
{
    QString leftIconImageFile;
    QString leftIconCodePoint;
    QString rightIconImageFile;
    QString rightIconCodePoint;
    QString rightFontIconColor;
    QString name;
    double leftIconMaxSize = 0;
    double rightIconMaxSize = 0;
};
