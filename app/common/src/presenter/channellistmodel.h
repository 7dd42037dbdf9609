#pragma once

#include "channelinfo.h"

#include <QAbstractListModel>
#include <QList>

// Read-only view of a list of channel records that the registry owns.
class ChannelListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit ChannelListModel(QObject *parent = nullptr);

    // Points the model at the list, inside a model reset.
    void setChannels(const QList<ChannelInfo> *channels);
    // Replaces the content of the owner's list inside a model reset, so that
    // views never see the new rows before they are told.
    void replaceChannels(QList<ChannelInfo> *channels, QList<ChannelInfo> &&newChannels);
    // Announces a change of every field of one row.
    void notifyRowChanged(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const QList<ChannelInfo> *m_channels = nullptr;
};
