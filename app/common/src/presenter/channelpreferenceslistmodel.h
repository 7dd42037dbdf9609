#pragma once

#include <QIdentityProxyModel>

class ChannelPreferencesPresenter;

// The fixed channels with their preferences: available units, low-pass
// frequency, displayed decimal places and export flag.
class ChannelPreferencesListModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    enum Role
    {
        AvailableUnitsRole = 284,
        LowpassFilterHzRole = 285,
        DecimalPlacesRole = 286,
        ExportEnabledRole = 287,
    };

    explicit ChannelPreferencesListModel(ChannelPreferencesPresenter *presenter);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    ChannelPreferencesPresenter *m_presenter;
};
