/*
 * Makes C++ classes known to QML under one module, version 1.0. Two small templates do most of the
 * work: one registers types that QML may instantiate, the other types that QML may only name while
 * their objects come from C++. Registration holds for the whole process and must happen before any
 * QML that uses the types is loaded. ColorValue has its own function, which createMainWindow calls
 * just before loading the root file.
 */
#include "qmltypes.h"

#include "channelpreferencespresenter.h"
#include "channelproperty.h"
#include "colorvalue.h"
#include "configchannellistmodel.h"
#include "configenumlistmodel.h"
#include "configfieldlistmodel.h"
#include "configlistmodel.h"
#include "configmapmodel.h"
#include "configmodel.h"
#include "configroot.h"
#include "configtableaxismodel.h"
#include "configtablemodel.h"
#include "configurationcommand.h"
#include "configurationpresenter.h"
#include "configvariantlistmodel.h"
#include "dataloggerpresenter.h"
#include "gputimeplot.h"
#include "gpxfileparser.h"
#include "helppresenter.h"
#include "plotaxisconfig.h"
#include "plotconfig.h"
#include "plotdatasource.h"
#include "plotseriesconfig.h"
#include "plotxyview.h"
#include "realtimechannelvaluemodel.h"
#include "siftmodelfilter.h"
#include "staticplotpresenter.h"
#include "textclient.h"
#include "voiceclient.h"

#include <QtQml>

namespace corvak {

namespace {
// QML files import the module by this name, so changing it breaks their imports at run time.
constexpr char uri[] = "Corvak";
const QString notCreatable = QStringLiteral("Can not create this class");

// T must be a QObject with a default constructor, because the engine creates it without arguments.
// The name must start with a capital letter, as QML requires of types.
template <typename T> void creatable(const char *name)
{
    qmlRegisterType<T>(uri, 1, 0, name);
}

// T needs no default constructor here. QML can still use its enumerations and name it as a
// property type, but an attempt to create one fails with the notCreatable text.
template <typename T> void uncreatable(const char *name)
{
    qmlRegisterUncreatableType<T>(uri, 1, 0, name, notCreatable);
}
} // namespace

void registerQmlTypes()
{
    // The string is the name QML sees, independent of the C++ class name; renaming a class need
    // not touch QML as long as the string stays.
    creatable<SiftModelFilter>("SiftModelFilter");
    creatable<RealtimeChannelValueModel>("RealtimeChannelValueModel");
    creatable<StaticPlotPresenter>("StaticPlotPresenter");
    creatable<ConfigTableAxisModel>("ConfigTableAxisModel");
    creatable<GpxFileParser>("GpxFileParser");
    // Named for its enumeration only: the engine gives its own reason.
    qmlRegisterUncreatableMetaObject(ConfigurationCommand::staticMetaObject, uri, 1, 0,
                                     "ConfigurationCommand", QString());

    // Registering the class does not provide an object: instances must reach QML another way, such
    // as the context properties set for each window.
    uncreatable<DataLoggerPresenter>("DataLoggerPresenter");
    uncreatable<PlotDataSource>("PlotDataSource");
    uncreatable<VoiceClient>("VoiceClient");
    uncreatable<TextClient>("TextClient");
    uncreatable<ChannelPreferencesPresenter>("ChannelPreferencesPresenter");
    uncreatable<HelpPresenter>("HelpPresenter");

    // The order of these calls does not matter, as long as all have run before the QML loads.
    creatable<GpuTimePlot>("GpuTimePlot");
    creatable<PlotXYView>("PlotXYView");
    creatable<PlotConfig>("PlotConfig");
    creatable<PlotSeriesConfig>("PlotSeriesConfig");
    creatable<PlotAxisConfig>("PlotAxisConfig");
    creatable<ChannelProperty>("ChannelProperty");
    creatable<ConfigChannelListModel>("ConfigChannelListModel");
    creatable<ConfigEnumListModel>("ConfigEnumListModel");
    creatable<ConfigListModel>("ConfigListModel");
    creatable<ConfigMapModel>("ConfigMapModel");
    creatable<ConfigFieldListModel>("ConfigFieldListModel");
    creatable<ConfigModel>("ConfigModel");
    creatable<ConfigTableModel>("ConfigTableModel");
    creatable<ConfigVariantListModel>("ConfigVariantListModel");

    uncreatable<ConfigurationPresenter>("ConfigurationPresenter");
}

void registerColorValueType()
{
    // Runs again for each window created, with the same class and name.
    creatable<ColorValue>("ColorValue");
}

} // namespace corvak
