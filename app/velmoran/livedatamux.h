#pragma once

#include "corvakid.h"

#include <QObject>

// Passes on either the primary stream (the filtered live values) or the
// secondary one (the data logger's historic values), never both. Batches pass
// unchanged and are never held back.
class LiveDataMux : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool primaryInput READ primaryInput WRITE set_primaryInput NOTIFY primaryInputChanged)
public:
    explicit LiveDataMux(QObject *parent = nullptr);

    bool primaryInput() const { return m_primaryInput; }

public slots:
    bool set_primaryInput(bool primaryInput);
    void inputValuesPrimary(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data);
    void inputValuesSecondary(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data);

signals:
    void primaryInputChanged(bool primaryInput);
    void outputValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data);

private:
    bool m_primaryInput = true;
};
