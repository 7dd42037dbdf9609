#include "composition.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickView>

namespace corvak {

struct Composition::Parts
{
    QList<QQuickView *> windows;
};

Composition::Composition(const StartupContext &context)
    : m_context(context), m_parts(std::make_unique<Parts>())
{}

Composition::~Composition()
{
    deleteWindows();
}

QUrl Composition::rootUrl()
{
    return QUrl(QStringLiteral("qrc:/shell/PlaceholderRoot.qml"));
}

void Composition::start()
{
    auto *view = new QQuickView;
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->engine()->addImportPath(QStringLiteral("qrc:/modules"));
    view->setSource(rootUrl());
    view->setTitle(QStringLiteral("Velmoran"));
    view->resize(1400, 1000);
    view->setMinimumHeight(540);
    view->setMinimumWidth(960);
    QObject::connect(view->engine(), &QQmlEngine::quit, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    view->setVisible(true);
    m_parts->windows.append(view);
}

void Composition::deleteWindows()
{
    for (QQuickView *window : std::as_const(m_parts->windows))
        delete window;
    m_parts->windows.clear();
}

QList<QQuickView *> Composition::windows() const
{
    return m_parts->windows;
}

} // namespace corvak
