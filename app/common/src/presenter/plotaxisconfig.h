/*
 * Keeps the display settings of a single axis as Qt properties, each with its own change signal.
 * PlotConfig listens to updated and passes it on as its own. It also saves and loads these
 * properties by name, so renaming one changes its JSON key, and text saved under the old name no
 * longer sets it.
 */
#pragma once

#include <QObject>

// Divisions and visibility of one plot axis. `updated` follows the divisions and
// the visibility; the additional scale flag is deliberately left out of it.
class PlotAxisConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        quint32 majorDivisions READ majorDivisions WRITE set_majorDivisions NOTIFY majorDivisionsChanged)
    Q_PROPERTY(
        quint32 minorDivisions READ minorDivisions WRITE set_minorDivisions NOTIFY minorDivisionsChanged)
    Q_PROPERTY(bool isVisible READ isVisible WRITE set_isVisible NOTIFY isVisibleChanged)
    Q_PROPERTY(bool additionalScaleVisible READ additionalScaleVisible WRITE set_additionalScaleVisible NOTIFY
                   additionalScaleVisibleChanged)
public:
    explicit PlotAxisConfig(QObject *parent = nullptr);

    quint32 majorDivisions() const { return m_majorDivisions; }
    quint32 minorDivisions() const { return m_minorDivisions; }
    bool isVisible() const { return m_isVisible; }
    bool additionalScaleVisible() const { return m_additionalScaleVisible; }

public slots:
    bool set_majorDivisions(quint32 majorDivisions);
    bool set_minorDivisions(quint32 minorDivisions);
    bool set_isVisible(bool isVisible);
    bool set_additionalScaleVisible(bool additionalScaleVisible);

signals:
    void majorDivisionsChanged(quint32 majorDivisions);
    void minorDivisionsChanged(quint32 minorDivisions);
    void isVisibleChanged(bool isVisible);
    void additionalScaleVisibleChanged(bool additionalScaleVisible);
    void updated();

private:
    // The defaults of a new axis. PlotConfig::load() does not return to them: a property the text
    // leaves out keeps its current value.
    quint32 m_majorDivisions{10};
    quint32 m_minorDivisions{5};
    bool m_isVisible{true};
    bool m_additionalScaleVisible{true};
};
