#pragma once

#include <QStringList>
#include <QtGlobal>

// Warnings raised by the QML files whose location holds one of the given
// parts, kept until taken: a QML warning is a typo that would reach users.
// Every message still goes on to the handler that was in place.
class ViewWarnings
{
public:
    static void install(const QStringList &locationParts)
    {
        parts() = locationParts;
        previous() = qInstallMessageHandler(&handle);
    }
    static QString take()
    {
        const QString text = warnings().join(QLatin1Char('\n'));
        warnings().clear();
        return text;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg) {
            for (const QString &part : std::as_const(parts())) {
                if (message.contains(part)) {
                    warnings().append(message);
                    break;
                }
            }
        }
        if (previous())
            previous()(type, context, message);
    }
    static QStringList &parts()
    {
        static QStringList p;
        return p;
    }
    static QStringList &warnings()
    {
        static QStringList w;
        return w;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
};
