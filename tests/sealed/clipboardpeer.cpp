// A second program instance for the clipboard test: pastes the clipboard's
// grid group into a configuration of its own and prints the group names.
#include "configurationpresenter.h"
#include "constants.pb.h"
#include "messages_velmoran.pb.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Velmoran Test"));
    ConfigurationPresenter presenter(nullptr, "api", api::EnumReflectionAnchor_descriptor());
    auto config = std::make_shared<api::VelmoranClientConfig>();
    config->add_gridgroups()->set_name("Peer");
    presenter.setBinaryClientConfiguration(config);
    presenter.modify(ConfigurationCommand::Paste, QStringLiteral("gridGroups"), QVariant(),
                     ConfigurationPresenter::Client);
    QStringList names;
    for (const auto &group : config->gridgroups())
        names << QString::fromStdString(group.name()) + QLatin1Char('/') +
                     QString::number(group.gridviews_size());
    QTextStream(stdout) << names.join(QLatin1Char(',')) << Qt::endl;
    return 0;
}
