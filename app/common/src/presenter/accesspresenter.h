#pragma once

#include "accesslevel.h"

#include <QDate>
#include <QObject>

#include <functional>

// The current access level of the run, with one flag per level above All for
// QML. Starts at All, or at the level the environment variable
// "<application name> Access Level" names; a dated access code raises it.
// The levels only decide what the interface shows: they guard nothing.
class AccessPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool beta READ beta NOTIFY betaChanged)
    Q_PROPERTY(bool dealer READ dealer NOTIFY dealerChanged)
    Q_PROPERTY(bool oem READ oem NOTIFY oemChanged)
    Q_PROPERTY(bool developer READ developer NOTIFY developerChanged)
    Q_PROPERTY(bool internal READ internal NOTIFY internalChanged)
    Q_PROPERTY(int level READ level NOTIFY levelChanged)

public:
    // The parts of an access code: the day's four-character prefix comes from
    // the date, the role words may stand anywhere after it.
    struct CodeRules
    {
        std::function<QString(QDate)> dayPrefix = &AccessPresenter::defaultDayPrefix;
        QString oemWord = QStringLiteral("oem");
        QString developerWord = QStringLiteral("devel");
        QString dealerWord = QStringLiteral("dealer");
    };

    explicit AccessPresenter(QObject *parent = nullptr);
    AccessPresenter(CodeRules rules, std::function<QDate()> today, QObject *parent = nullptr);

    bool beta() const { return m_beta; }
    bool dealer() const { return m_dealer; }
    bool oem() const { return m_oem; }
    bool developer() const { return m_developer; }
    bool internal() const { return m_internal; }
    int level() const { return m_level; }

    static QString defaultDayPrefix(QDate date);
    static QString environmentVariableName();

signals:
    void betaChanged(bool beta);
    void dealerChanged(bool dealer);
    void oemChanged(bool oem);
    void developerChanged(bool developer);
    void internalChanged(bool internal);
    void levelChanged(int level);

public slots:
    bool hasAccess(AccessLevel::Level level);
    void setBetaMode(bool enabled);
    void forceAccessLevel(AccessLevel::Level level);
    void changeAccessLevel(QString code);
    // Back to All with beta off.
    void clearAccessLevel();

private:
    void applyEnvironment();
    void setLevel(int level);

    CodeRules m_rules;
    std::function<QDate()> m_today;
    bool m_beta = false;
    bool m_dealer = false;
    bool m_oem = false;
    bool m_developer = false;
    bool m_internal = false;
    int m_level = AccessLevel::All;
};
