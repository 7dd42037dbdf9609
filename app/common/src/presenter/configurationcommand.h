#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// One configuration command as QML names it, and one entry of the undo
// history. QML reaches the command names through the enum Cmd.
class ConfigurationCommand
{
    Q_GADGET
public:
    enum Cmd : qint32
    {
        None = 0,
        Append = 1,
        Remove = 2,
        Edit = 3,
        Resize = 4,
        Copy = 5,
        Paste = 6,
        Duplicate = 7,
        Move = 8,
        TableResize = 9,
        TableSortColumns = 10,
        TableSortRows = 11,
        RecursizeOverwrite = 12,
        FileLoad = 13,
        FileSave = 14,
        DBCExport = 15,
        DBCImport = 16,
    };
    Q_ENUM(Cmd)

    QString path;
    // For a recorded Edit the value the replay writes; invalid in a group marker.
    QVariant value;
    Cmd cmd = None;
    // A ConfigurationPresenter::ConfigType (held as its number: that enum's
    // header needs this one).
    qint32 type = 1;
    bool groupMarker = false;
};

Q_DECLARE_METATYPE(ConfigurationCommand)

// Registers "ConfigurationCommand" and "ConfigurationCommand::Cmd" with the
// meta-type system; runs before main, may be called again.
void registerConfigurationMetaTypes();
