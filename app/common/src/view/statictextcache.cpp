/*
 * Hands out prepared texts by string, building each on first use and returning the stored one
 * afterwards.
 */
#include "statictextcache.h"
#include "logcategories.h"

#include <QDebug>

const QStaticText &StaticTextCache::lookup(const QString &text)
{
    if (m_texts.size() > flushAbove) {
        qCInfo(lcPlots, "Static Text Cache Flush");
        m_texts.clear();
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText prepared(text);
        prepared.setPerformanceHint(QStaticText::AggressiveCaching);
        found = m_texts.insert(text, prepared);
    }
    // The reference points into the hash, so use it before the next lookup, which may insert or
    // flush.
    return found.value();
}
