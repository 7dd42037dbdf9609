#pragma once

#include "messages.pb.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

class ConfigRoot;
Q_MOC_INCLUDE("configroot.h")

// One api.Table of a configuration root as a table model with a gradient
// colour per cell. Views read the model's own copy of the table; after a
// change the copy is compared with the live table to tell views what changed.
class ConfigTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(ConfigRoot *root READ root WRITE setRoot NOTIFY rootChanged)
    Q_PROPERTY(QString path READ path WRITE set_path NOTIFY pathChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(int columnChannelId READ columnChannelId NOTIFY columnChannelIdChanged)
    Q_PROPERTY(int rowChannelId READ rowChannelId NOTIFY rowChannelIdChanged)
    Q_PROPERTY(
        QColor textColorLight READ textColorLight WRITE set_textColorLight NOTIFY textColorLightChanged)
    Q_PROPERTY(QColor textColorDark READ textColorDark WRITE set_textColorDark NOTIFY textColorDarkChanged)
    Q_PROPERTY(QList<QColor> tableColors READ tableColors WRITE set_tableColors NOTIFY tableColorsChanged)
public:
    enum Roles
    {
        BackgroundRole = Qt::BackgroundRole,
        ForegroundRole = Qt::ForegroundRole,
        CellColorsRole = Qt::UserRole + 1,
    };

    explicit ConfigTableModel(QObject *parent = nullptr);
    ~ConfigTableModel() override;

    // aqua, lime, yellow, orange, red: from the smallest cell value to the largest.
    static const QList<QColor> &defaultTableColors();

    ConfigRoot *root() const;
    void setRoot(ConfigRoot *root);
    QString path() const { return m_path; }
    bool valid() const { return m_valid; }
    int columnChannelId() const { return m_columnChannelId; }
    int rowChannelId() const { return m_rowChannelId; }
    QColor textColorLight() const { return m_textColorLight; }
    QColor textColorDark() const { return m_textColorDark; }
    QList<QColor> tableColors() const { return m_tableColors; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QColor backgroundColorFor(double value) const;
    QColor textColorFor(const QColor &background) const;
    QVariantList cellColorPair(double value) const;

signals:
    void pathChanged(QString path);
    void validChanged(bool valid);
    void columnChannelIdChanged(int columnChannelId);
    void rowChannelIdChanged(int rowChannelId);
    void textColorLightChanged(QColor textColorLight);
    void textColorDarkChanged(QColor textColorDark);
    void tableColorsChanged(QList<QColor> tableColors);
    void rootChanged(ConfigRoot *root);

public slots:
    bool set_path(QString path);
    bool set_textColorLight(QColor textColorLight);
    bool set_textColorDark(QColor textColorDark);
    bool set_tableColors(QList<QColor> tableColors);
    void setOrAddTableColor(int index, QColor color);
    void clearTableColors();
    void rootDataChanged(QString path);

protected:
    const api::Table &tableCopy() const { return m_tableCopy; }

private:
    void resolvePath();
    void clearResolution();
    void updateValueRange();
    void readChannelIds(const api::Table &table);
    void rootRowsChanged(QString path);
    const api::Table *liveTable() const;
    void setValid(bool valid);

    QString m_path;
    bool m_valid = false;
    int m_columnChannelId = 0;
    int m_rowChannelId = 0;
    QColor m_textColorLight;
    QColor m_textColorDark;
    QList<QColor> m_tableColors;
    // The table is read through its parent each time: the field's message may
    // be created or replaced after the model resolved.
    google::protobuf::Message *m_parent = nullptr;
    const google::protobuf::FieldDescriptor *m_field = nullptr;
    api::Table m_tableCopy;
    QPointer<ConfigRoot> m_root;
    double m_minValue = 0;
    double m_maxValue = 100;
};
