/*
 * Two input slots feed one signal, and a flag checked for each batch decides which slot forwards.
 * Batches at the other slot are dropped, so a switch replays nothing.
 */
#include "livedatamux.h"

LiveDataMux::LiveDataMux(QObject *parent) : QObject(parent) {}

bool LiveDataMux::set_primaryInput(bool primaryInput)
{
    if (m_primaryInput == primaryInput)
        return false;
    m_primaryInput = primaryInput;
    // Emitted after the change, so receivers already read the new choice.
    emit primaryInputChanged(m_primaryInput);
    return true;
}

void LiveDataMux::inputValuesPrimary(qulonglong monotonicTimestampMs,
                                     QList<std::pair<CorvakId, QVariant>> data)
{
    if (m_primaryInput)
        emit outputValues(monotonicTimestampMs, data);
}

void LiveDataMux::inputValuesSecondary(qulonglong monotonicTimestampMs,
                                       QList<std::pair<CorvakId, QVariant>> data)
{
    if (!m_primaryInput)
        emit outputValues(monotonicTimestampMs, data);
}
