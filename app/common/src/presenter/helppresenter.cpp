/*
 * Appends the help id to the base address as it stands and has the desktop open it.
 */
#include "helppresenter.h"

#include <QDesktopServices>
#include <QUrl>

HelpPresenter::HelpPresenter(const QString &baseUrl, QObject *parent) : QObject(parent), m_baseUrl(baseUrl) {}

void HelpPresenter::open(QString helpId)
{
    QDesktopServices::openUrl(QUrl(m_baseUrl + helpId, QUrl::TolerantMode));
}
