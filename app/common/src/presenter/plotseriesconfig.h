/*
 * Holds the settings of one plot series as Qt properties, so that QML or a role-based list can
 * read, write and watch them through the meta-object. A write goes through the WRITE slot into the
 * member and out again as the NOTIFY signal; an equal value stops before the signal. The members
 * are private, so outside code can change them only through the slots. With roles counted from
 * 256, seriesId is 256, displayMin 263 and additionalScaleUnits 274, and a property inserted in
 * the middle shifts the role of every later one.
 */
#pragma once

#include <QObject>
#include <QString>

// Which channel one plot series shows and how. Role 256 + n of a series list is
// property n here, so the declaration order is part of the list's interface.
class PlotSeriesConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 seriesId READ seriesId WRITE set_seriesId NOTIFY seriesIdChanged)
    Q_PROPERTY(bool overrideChannelManager READ overrideChannelManager WRITE set_overrideChannelManager NOTIFY
                   overrideChannelManagerChanged)
    Q_PROPERTY(QString nameOverride READ nameOverride WRITE set_nameOverride NOTIFY nameOverrideChanged)
    Q_PROPERTY(QString unitsOverride READ unitsOverride WRITE set_unitsOverride NOTIFY unitsOverrideChanged)
    Q_PROPERTY(quint32 decPlaces READ decPlaces WRITE set_decPlaces NOTIFY decPlacesChanged)
    Q_PROPERTY(QString tag READ tag WRITE set_tag NOTIFY tagChanged)
    Q_PROPERTY(QString displayColor READ displayColor WRITE set_displayColor NOTIFY displayColorChanged)
    Q_PROPERTY(double displayMin READ displayMin WRITE set_displayMin NOTIFY displayMinChanged)
    Q_PROPERTY(double displayMax READ displayMax WRITE set_displayMax NOTIFY displayMaxChanged)
    Q_PROPERTY(double warningMin READ warningMin WRITE set_warningMin NOTIFY warningMinChanged)
    Q_PROPERTY(double warningMax READ warningMax WRITE set_warningMax NOTIFY warningMaxChanged)
    Q_PROPERTY(double referenceLineMin READ referenceLineMin WRITE set_referenceLineMin NOTIFY
                   referenceLineMinChanged)
    Q_PROPERTY(double referenceLineMax READ referenceLineMax WRITE set_referenceLineMax NOTIFY
                   referenceLineMaxChanged)
    Q_PROPERTY(bool referenceLineMinVisible READ referenceLineMinVisible WRITE set_referenceLineMinVisible
                   NOTIFY referenceLineMinVisibleChanged)
    Q_PROPERTY(bool referenceLineMaxVisible READ referenceLineMaxVisible WRITE set_referenceLineMaxVisible
                   NOTIFY referenceLineMaxVisibleChanged)
    Q_PROPERTY(bool additionalScaleVisible READ additionalScaleVisible WRITE set_additionalScaleVisible NOTIFY
                   additionalScaleVisibleChanged)
    Q_PROPERTY(double additionalScaleMultiplier READ additionalScaleMultiplier WRITE
                   set_additionalScaleMultiplier NOTIFY additionalScaleMultiplierChanged)
    Q_PROPERTY(QString additionalScaleName READ additionalScaleName WRITE set_additionalScaleName NOTIFY
                   additionalScaleNameChanged)
    Q_PROPERTY(QString additionalScaleUnits READ additionalScaleUnits WRITE set_additionalScaleUnits NOTIFY
                   additionalScaleUnitsChanged)
public:
    // A scoped enum, so C++ code needs an explicit cast to turn a mode into an int or back.
    enum class ScalingMode
    {
        // The numbers are written out, so reordering the enumerators does not change the value of
        // a mode that is held as an int.
        Manual = 0,
        Dynamic = 1,
        PlotDefined = 2
    };
    // Registers the enumerators with the meta-object, which gives access to them by name; it has
    // to follow the enum's declaration.
    Q_ENUM(ScalingMode)

    explicit PlotSeriesConfig(QObject *parent = nullptr);

    // The getters return copies and have no side effects. For the strings this is cheap, because
    // QString shares its data until one side is modified.
    quint32 seriesId() const { return m_seriesId; }
    bool overrideChannelManager() const { return m_overrideChannelManager; }
    QString nameOverride() const { return m_nameOverride; }
    QString unitsOverride() const { return m_unitsOverride; }
    quint32 decPlaces() const { return m_decPlaces; }
    QString tag() const { return m_tag; }
    // Plain text rather than a QColor: nothing in this class parses it or checks that it names a
    // colour.
    QString displayColor() const { return m_displayColor; }
    double displayMin() const { return m_displayMin; }
    double displayMax() const { return m_displayMax; }
    double warningMin() const { return m_warningMin; }
    double warningMax() const { return m_warningMax; }
    double referenceLineMin() const { return m_referenceLineMin; }
    double referenceLineMax() const { return m_referenceLineMax; }
    bool referenceLineMinVisible() const { return m_referenceLineMinVisible; }
    bool referenceLineMaxVisible() const { return m_referenceLineMaxVisible; }
    bool additionalScaleVisible() const { return m_additionalScaleVisible; }
    double additionalScaleMultiplier() const { return m_additionalScaleMultiplier; }
    QString additionalScaleName() const { return m_additionalScaleName; }
    QString additionalScaleUnits() const { return m_additionalScaleUnits; }

public slots:
    // As slots, the setters can be invoked by name through the meta-object. A direct call tells
    // whether the value changed; an assignment to the property drops that answer.
    bool set_seriesId(quint32 seriesId);
    bool set_overrideChannelManager(bool overrideChannelManager);
    bool set_nameOverride(const QString &nameOverride);
    bool set_unitsOverride(const QString &unitsOverride);
    // The parameter is unsigned and has no upper limit here: a C++ caller passing -1 would store
    // 4294967295.
    bool set_decPlaces(quint32 decPlaces);
    bool set_tag(const QString &tag);
    bool set_displayColor(const QString &displayColor);
    bool set_displayMin(double displayMin);
    bool set_displayMax(double displayMax);
    bool set_warningMin(double warningMin);
    bool set_warningMax(double warningMax);
    bool set_referenceLineMin(double referenceLineMin);
    bool set_referenceLineMax(double referenceLineMax);
    bool set_referenceLineMinVisible(bool referenceLineMinVisible);
    bool set_referenceLineMaxVisible(bool referenceLineMaxVisible);
    bool set_additionalScaleVisible(bool additionalScaleVisible);
    bool set_additionalScaleMultiplier(double additionalScaleMultiplier);
    bool set_additionalScaleName(const QString &additionalScaleName);
    bool set_additionalScaleUnits(const QString &additionalScaleUnits);

signals:
    // Each signal carries the value just stored, so a handler need not call the getter. Arguments
    // go by value, the strings included.
    void seriesIdChanged(quint32 seriesId);
    void overrideChannelManagerChanged(bool overrideChannelManager);
    void nameOverrideChanged(QString nameOverride);
    void unitsOverrideChanged(QString unitsOverride);
    void decPlacesChanged(quint32 decPlaces);
    void tagChanged(QString tag);
    void displayColorChanged(QString displayColor);
    void displayMinChanged(double displayMin);
    void displayMaxChanged(double displayMax);
    void warningMinChanged(double warningMin);
    void warningMaxChanged(double warningMax);
    void referenceLineMinChanged(double referenceLineMin);
    void referenceLineMaxChanged(double referenceLineMax);
    void referenceLineMinVisibleChanged(bool referenceLineMinVisible);
    void referenceLineMaxVisibleChanged(bool referenceLineMaxVisible);
    void additionalScaleVisibleChanged(bool additionalScaleVisible);
    void additionalScaleMultiplierChanged(double additionalScaleMultiplier);
    void additionalScaleNameChanged(QString additionalScaleName);
    void additionalScaleUnitsChanged(QString additionalScaleUnits);

private:
    // The initializers below are the state of a new series. They are set without a signal, so a
    // listener has to read the starting values itself.
    quint32 m_seriesId{0};
    bool m_overrideChannelManager{false};
    // The strings start null, which compares equal to empty.
    QString m_nameOverride;
    QString m_unitsOverride;
    quint32 m_decPlaces{3};
    QString m_tag;
    QString m_displayColor;
    // The display range starts as 0..100. Both ends are plain doubles, and nothing here keeps the
    // minimum below the maximum.
    double m_displayMin{0.0};
    double m_displayMax{100.0};
    // Both warning limits start at 0.0, so a new series has a warning range of zero width, unlike
    // the display range.
    double m_warningMin{0.0};
    double m_warningMax{0.0};
    // The reference lines start at the ends of the default display range, but they are stored
    // separately: changing displayMax to 50 leaves referenceLineMax at 100.
    double m_referenceLineMin{0.0};
    double m_referenceLineMax{100.0};
    // Both lines start hidden, so their positions can be set before they are shown.
    bool m_referenceLineMinVisible{false};
    bool m_referenceLineMaxVisible{false};
    bool m_additionalScaleVisible{false};
    // Starts at 0.0, not 1.0: turning on additionalScaleVisible alone leaves a zero multiplier in
    // place.
    double m_additionalScaleMultiplier{0.0};
    QString m_additionalScaleName;
    QString m_additionalScaleUnits;
};
