#pragma once

#include <QObject>
#include <QString>

// Opens a page of the online documentation in the user's browser.
class HelpPresenter : public QObject
{
    Q_OBJECT
public:
    // baseUrl is the documentation's root, ending with "/".
    explicit HelpPresenter(const QString &baseUrl, QObject *parent = nullptr);

    QString baseUrl() const { return m_baseUrl; }

public slots:
    // Opens the base address followed by helpId, e.g. "functions/maths".
    void open(QString helpId);

private:
    QString m_baseUrl;
};
