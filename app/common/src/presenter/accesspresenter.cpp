/*
 * Turns an environment variable, a typed code or a direct call into one integer level and derives
 * four flags from it. These routes all end in setLevel(), which stores the level and signals what
 * changed; beta is independent of the level and is only switched off together with it in
 * clearAccessLevel(). The constructor already reads the environment, so the application name has
 * to be set before the object is made.
 */
#include "accesspresenter.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QtDebug>

namespace {
void update(bool &flag, bool value, AccessPresenter *presenter, void (AccessPresenter::*signal)(bool))
{
    // An unchanged flag stays silent. A changed one is stored before the signal goes out, so a
    // slot that reads it back sees the new value.
    if (flag == value)
        return;
    flag = value;
    (presenter->*signal)(value);
}
} // namespace

AccessPresenter::AccessPresenter(QObject *parent) : AccessPresenter(CodeRules(), &QDate::currentDate, parent)
{}

AccessPresenter::AccessPresenter(CodeRules rules, std::function<QDate()> today, QObject *parent)
    : QObject(parent), m_rules(std::move(rules)), m_today(std::move(today))
{
    applyEnvironment();
}

QString AccessPresenter::environmentVariableName()
{
    return QCoreApplication::applicationName() + QStringLiteral(" Access Level");
}

void AccessPresenter::applyEnvironment()
{
    // An unset variable counts as 0 and is forced like a given one; text that is not a decimal
    // integer leaves the initial level alone.
    const QString value = qEnvironmentVariable(qPrintable(environmentVariableName()), QStringLiteral("0"));
    bool ok = false;
    const int level = value.toInt(&ok, 10);
    if (ok)
        forceAccessLevel(AccessLevel::Level(level));
}

QString AccessPresenter::defaultDayPrefix(QDate date)
{
    // 15 March 2024 becomes 20240315, and its product with 7919 no longer fits 32 bits, hence
    // qint64. That day yields "8056"; smaller remainders are padded with zeros to the four
    // characters that changeAccessLevel() compares.
    const qint64 day = qint64(date.year()) * 10000 + date.month() * 100 + date.day();
    return QStringLiteral("%1").arg((day * 7919 + 3571) % 10000, 4, 10, QLatin1Char('0'));
}

bool AccessPresenter::hasAccess(AccessLevel::Level level)
{
    return m_level >= int(level);
}

void AccessPresenter::setBetaMode(bool enabled)
{
    update(m_beta, enabled, this, &AccessPresenter::betaChanged);
}

void AccessPresenter::forceAccessLevel(AccessLevel::Level level)
{
    qCInfo(lcShell).noquote() << "Forcing access level to" << AccessLevel::toText(level);
    setLevel(level);
}

void AccessPresenter::setLevel(int level)
{
    // levelChanged goes out before the flags below are updated, so a slot connected to it can
    // still read the old flags.
    if (m_level != level) {
        m_level = level;
        emit levelChanged(level);
    }
    update(m_dealer, level > AccessLevel::All, this, &AccessPresenter::dealerChanged);
    update(m_oem, level > AccessLevel::Dealer, this, &AccessPresenter::oemChanged);
    update(m_developer, level > AccessLevel::OEM, this, &AccessPresenter::developerChanged);
    update(m_internal, level > AccessLevel::Developer, this, &AccessPresenter::internalChanged);
}

void AccessPresenter::changeAccessLevel(QString code)
{
    if (code.size() <= 4)
        return;
    // The comparison takes exactly four characters, so a custom dayPrefix that returns another
    // length can never match.
    if (code.left(4) != m_rules.dayPrefix(m_today())) {
        qCInfo(lcShell) << "Access code incorrect";
        return;
    }
    const QString rest = code.mid(4);
    if (rest.contains(m_rules.oemWord)) {
        qCInfo(lcShell) << "Access granted OEM";
        forceAccessLevel(AccessLevel::OEM);
    }
    if (rest.contains(m_rules.developerWord)) {
        qCInfo(lcShell) << "Access granted Development";
        forceAccessLevel(AccessLevel::Developer);
    }
    if (rest.contains(m_rules.dealerWord)) {
        qCInfo(lcShell) << "Access granted Dealer";
        forceAccessLevel(AccessLevel::Dealer);
    }
}

void AccessPresenter::clearAccessLevel()
{
    update(m_beta, false, this, &AccessPresenter::betaChanged);
    setLevel(AccessLevel::All);
}
