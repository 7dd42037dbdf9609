/*
 * Holds one colour and signals only changes, which stops binding loops.
 */
#include "colorvalue.h"

bool ColorValue::set_value(QColor value)
{
    if (m_value == value)
        return false;
    m_value = value;
    emit valueChanged(m_value);
    return true;
}
