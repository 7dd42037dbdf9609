#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>

// Prepared tick label texts. Bounded by dropping everything once it holds more
// than 256 texts, checked at the next lookup; nothing else trims it.
class StaticTextCache
{
public:
    static constexpr int flushAbove = 256;

    const QStaticText &lookup(const QString &text);
    int size() const { return int(m_texts.size()); }

private:
    QHash<QString, QStaticText> m_texts;
};
