#pragma once

#include "configlistmodel.h"

#include <QMap>

// A ConfigListModel over channel property records (elements with the fields
// of api.ChannelProperties), presented under the channel role table of the
// registry's channel lists, so that views written for those lists can show
// channels defined in a configuration.
class ConfigChannelListModel : public ConfigListModel
{
    Q_OBJECT
public:
    explicit ConfigChannelListModel(QObject *parent = nullptr);
    ~ConfigChannelListModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    // Change notices carry channel role numbers, never the base model's.
    void notifyDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                           const QList<int> &roles) override;

private:
    void buildRoleMaps() const;

    mutable QHash<int, QByteArray> m_baseRoleNames;
    mutable QMap<int, int> m_channelToBase;
    mutable QMap<int, int> m_baseToChannel;
};
