#pragma once

#include <QColor>
#include <QObject>

// One colour for the colour editor control; invalid until one is assigned.
class ColorValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor value READ value WRITE set_value NOTIFY valueChanged)
public:
    using QObject::QObject;

    QColor value() const { return m_value; }

public slots:
    bool set_value(QColor value);

signals:
    void valueChanged(QColor value);

private:
    QColor m_value;
};
