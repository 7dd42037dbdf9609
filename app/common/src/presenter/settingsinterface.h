#pragma once

#include <QObject>
#include <QUrl>

namespace corvak {

// Export and import of the whole settings store.
class SettingsInterface : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void exportSettingsToFile(QUrl filename) = 0;
    virtual void importSettingsFromFile(QUrl filename) = 0;
    virtual QString exportSettingsToString() = 0;
    virtual void importSettingsFromString(QString settings) = 0;
};

} // namespace corvak
