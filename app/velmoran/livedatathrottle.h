#pragma once

#include "corvakid.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <vector>

// Collects the batches that arrive between two outputs and passes on, at most
// outputRateHz times per second, one batch holding the newest value of every
// channel: the newest batch's pairs in its order, then the channels that only
// older batches carry, newer batches first. Idle ticks emit nothing.
//
// The timer only says when an output is due. The first batch after a tick is
// merged and emitted at once, in that batch's own turn of the event loop, so
// what the list shows changes in the same frame as everything else the batch
// changed; the batch's turn, not the timer's, sets the phase. When no batch
// follows, a second tick emits what is pending: nothing waits more than two
// intervals.
class LiveDataThrottle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int outputRateHz READ outputRateHz WRITE set_outputRateHz NOTIFY outputRateHzChanged)
public:
    explicit LiveDataThrottle(QObject *parent = nullptr);
    ~LiveDataThrottle() override;

    int outputRateHz() const { return m_outputRateHz; }

public slots:
    // Rates of 0 and below are refused (false): there is no interval for them.
    bool set_outputRateHz(int outputRateHz);
    void inputValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data);
    // Merges and emits what is pending (nothing when nothing is).
    void outputTick();

signals:
    void outputRateHzChanged(int outputRateHz);
    void outputValues(qulonglong monotonicTimestampMs, QList<std::pair<CorvakId, QVariant>> data);

private:
    void timerTick();

    struct LiveValueBatch
    {
        qulonglong monotonicTimestampMs = 0;
        LiveValueList data;
    };

    // Identifiers already in the merged output: open addressing with a
    // generation stamp, so each tick starts empty without clearing memory.
    struct SeenSet
    {
        struct Slot
        {
            CorvakId::Raw id = 0;
            quint32 generation = 0;
        };
        std::vector<Slot> table;
        quint32 generation = 0;
        size_t mask = 0;

        void reset(qsizetype expected);
        bool insert(CorvakId::Raw id); // true when the id was not there yet
    };

    int m_outputRateHz = 25;
    QTimer *outputTimer = nullptr;
    QList<LiveValueBatch> pendingBatches;
    // The timer has ticked since the last output.
    bool outputDue = false;
    SeenSet seen;
};
