#include "appidentity.h"
#include "applicationfonts.h"
#include "commandlineparser.h"
#include "composition.h"
#include "datafolder.h"
#include "logcategories.h"
#include "logfile.h"
#include "messagehandler.h"
#include "resourcesets.h"
#include "scenegraphchoice.h"

#include <QApplication>
#include <QIcon>
#include <QSurfaceFormat>
#include <QtDebug>

#include <curl/curl.h>

int main(int argc, char **argv)
{
    corvak::MessageHandler::install();

    curl_global_init(CURL_GLOBAL_ALL);
    // The track view reads its GeoJSON file through XMLHttpRequest.
    qputenv("QML_XHR_ALLOW_FILE_READ", "1");
    corvak::registerCommonResourceSets();
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

    // Before the command line: help and version texts carry the name and version.
    corvak::identity::apply();
    // Help, version and a bad command line are answered without a display.
    corvak::CommandLineParser::answerBeforeApplication(argc, argv);

    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/velmoran-icon.png")));
    const std::unique_ptr<corvak::CommandLineParser> commandLine = corvak::CommandLineParser::create(&app);

    QSurfaceFormat surfaceFormat = QSurfaceFormat::defaultFormat();
    surfaceFormat.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(surfaceFormat);
    // Before the first window: where OpenGL draws on the CPU, the software scene graph.
    corvak::SceneGraphChoice::apply();

    const QFont applicationFont = corvak::ApplicationFonts::load();
    QApplication::setFont(applicationFont);

    const corvak::DataFolder dataFolder;
    corvak::LogFile::open(dataFolder.dir());

    const QLocale startupLocale;
    qCInfo(lcShell) << "Default locale " << startupLocale.name();

    corvak::Composition composition({&app, commandLine.get(), &dataFolder, startupLocale});
    composition.start();

    const int exitCode = app.exec();

    corvak::LogFile::close();
    curl_global_cleanup();
    composition.deleteWindows();
    return exitCode;
}
