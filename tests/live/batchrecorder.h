/*
 * Collects emitted batches from several signals in one list, so a test can check their order
 * across signals as well as their content, and prints an entry readably when a comparison fails.
 */
#pragma once

#include "corvakid.h"

#include <QList>
#include <QObject>
#include <QString>

// Records the batches of one or more signals in the order they are emitted,
// each with a label naming the signal.
class BatchRecorder : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        QString label;
        qulonglong timestampMs;
        LiveValueList values;
        friend bool operator==(const Entry &a, const Entry &b)
        {
            return a.label == b.label && a.timestampMs == b.timestampMs && a.values == b.values;
        }
    };

    template <typename Sender, typename Signal>
    void record(const Sender *sender, Signal signal, const QString &label)
    {
        // The recorder is the connection's context object, so destroying it disconnects the lambda
        // before entries goes away. The label is captured by value and may be a temporary.
        connect(sender, signal, this, [this, label](qulonglong t, const LiveValueList &v) {
            entries.append({label, t, v});
        });
    }

    QList<Entry> entries;
};

inline LiveValueList values(std::initializer_list<std::pair<CorvakId::Raw, QVariant>> pairs)
{
    LiveValueList out;
    for (const auto &[id, v] : pairs)
        out.append({CorvakId(id), v});
    return out;
}

inline char *toString(const BatchRecorder::Entry &e)
{
    QString text = e.label + QStringLiteral(" t=%1 [").arg(e.timestampMs);
    for (const auto &[id, v] : e.values)
        text += QStringLiteral("(%1, %2) ").arg(id.raw()).arg(v.toString());
    // QTest releases this text with delete[], which is why it must be a qstrdup copy.
    return qstrdup(qPrintable(text + "]"));
}
