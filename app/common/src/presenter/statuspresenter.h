#pragma once

#include <QObject>
#include <QString>

// Carries status messages of the common library's views to whoever shows them.
class StatusPresenter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void newMessage(QString message);
};
