/*
 * Builds main windows as QML views over the shared objects. createMainWindow creates the view,
 * fills its root context through setWindowContextProperties, loads the root file, and then sets
 * size, frame and geometry before showing it. The order matters: names and types must exist before
 * the QML loads, and geometry and the beforeShown callback must come before the window is visible.
 * The caller receives the window, while the shared objects stay with the composition.
 */
#include "mainwindowfactory.h"

#include "accesspresenter.h"
#include "channelmanager.h"
#include "channelpreferencespresenter.h"
#include "configurationpresenter.h"
#include "cursorpositionprovider.h"
#include "cvquickview.h"
#include "dataloggerpresenter.h"
#include "helppresenter.h"
#include "livedatalistmodel.h"
#include "liveeventlistmodel.h"
#include "processpresenter.h"
#include "qmltypes.h"
#include "realtimechanneldata.h"
#include "realtimechannelvaluesmodel.h"
#include "settingspresenter.h"
#include "sharedobjects.h"
#include "telemetryclient.h"
#include "textclient.h"
#include "voiceclient.h"
#include "windowsaver.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>

namespace corvak {

void setWindowContextProperties(QQmlContext *context, QWindow *view, const SharedObjects &shared, int index)
{
    context->setContextProperty(QStringLiteral("windowIndex"), index);
    // QML looks these names up at run time, so a renamed entry breaks there and not in the build.
    // The data logger presenter is reachable under two names.
    const std::pair<const char *, QObject *> objects[] = {
        {"quickView", view},
        {"helpPresenter", shared.help},
        {"realtimeChannelData", shared.realtimeChannelData},
        {"realtimeChannelValuesModel", shared.realtimeChannelValues},
        {"config", shared.configuration},
        {"liveDataListModel", shared.liveDataList},
        {"liveEventListModel", shared.liveEventList},
        {"channelManager", shared.channelManager},
        {"processPresenter", shared.process},
        {"settingsPresenter", shared.settings},
        {"voiceClient", shared.voiceClient},
        {"textClient", shared.textClient},
        {"dataLoggerPresenter", shared.dataLoggerPresenter},
        {"access", shared.access},
        {"telemetryClient", shared.telemetryClient},
        {"channelPreferencesPresenter", shared.channelPreferences},
        {"dataLoggerDataSource", shared.dataLoggerPresenter},
        {"screenMousePosition", shared.cursorPosition},
    };
    for (const auto &[name, object] : objects) {
        // The composition owns them; no script engine may collect them.
        if (object)
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        // Null objects are set as well, so that QML finds the name with the value null instead of
        // raising a reference error.
        context->setContextProperty(QString::fromLatin1(name), object);
    }
}

QUrl mainWindowUrl()
{
    return QUrl(QStringLiteral("qrc:/qml/Main.qml"));
}

std::unique_ptr<CvQuickView> createMainWindow(const SharedObjects &shared, const QString &name, int index,
                                              const std::function<void(CvQuickView *)> &beforeShown)
{
    auto view = std::make_unique<CvQuickView>();
    // The root item follows the window's size, so the QML needs no resize handling of its own.
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    setWindowContextProperties(view->rootContext(), view.get(), shared, index);
    registerColorValueType();
    view->engine()->addImportPath(QStringLiteral("qrc:/modules"));
    // The window draws its own title bar: no system frame (a customised
    // frame alone keeps it on X11), and black behind the first frame.
    view->setColor(Qt::black);
    // A qrc file loads synchronously: the root object is built and its bindings are first
    // evaluated inside this call, so the context, types and import path must be ready.
    view->setSource(mainWindowUrl());
    view->setTitle(QStringLiteral("Velmoran"));
    view->resize(1400, 1000);
    view->setMinimumHeight(540);
    view->setMinimumWidth(960);
    // Qt.quit() in QML only emits the engine's signal; this connection makes it end the program.
    QObject::connect(view->engine(), &QQmlEngine::quit, QCoreApplication::instance(),
                     &QCoreApplication::quit);
    // Added to the present flags, since setFlags replaces the whole set.
    view->setFlags(view->flags() | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    // Comes after the default size of 1400 x 1000, which would otherwise overwrite the restored
    // one.
    restoreWindowGeometry(view.get(), name);
    // Queued events are handled here, halfway through the set-up, so their handlers can run before
    // the window is shown or returned.
    QCoreApplication::processEvents();
    if (beforeShown)
        beforeShown(view.get());
    view->setVisible(true);
    QCoreApplication::processEvents();
    return view;
}

} // namespace corvak
