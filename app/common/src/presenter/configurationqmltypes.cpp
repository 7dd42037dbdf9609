/*
 * Binds the configuration model classes to the names QML code uses, all under one module name and
 * version. The models can be created from QML; the last two registrations only expose a type.
 */
#include "configurationqmltypes.h"

#include "configchannellistmodel.h"
#include "configenumlistmodel.h"
#include "configfieldlistmodel.h"
#include "configlistmodel.h"
#include "configmapmodel.h"
#include "configmodel.h"
#include "configroot.h"
#include "configtableaxismodel.h"
#include "configtablemodel.h"
#include "configurationpresenter.h"
#include "configvariantlistmodel.h"

#include <QtQml>

void registerConfigurationQmlTypes()
{
    const char *uri = "Corvak";
    // The string is the name written in QML and does not follow the C++ class: renaming one side
    // alone breaks the QML files.
    qmlRegisterType<ConfigListModel>(uri, 1, 0, "ConfigListModel");
    qmlRegisterType<ConfigChannelListModel>(uri, 1, 0, "ConfigChannelListModel");
    qmlRegisterType<ConfigEnumListModel>(uri, 1, 0, "ConfigEnumListModel");
    qmlRegisterType<ConfigFieldListModel>(uri, 1, 0, "ConfigFieldListModel");
    qmlRegisterType<ConfigMapModel>(uri, 1, 0, "ConfigMapModel");
    qmlRegisterType<ConfigModel>(uri, 1, 0, "ConfigModel");
    qmlRegisterType<ConfigTableModel>(uri, 1, 0, "ConfigTableModel");
    qmlRegisterType<ConfigTableAxisModel>(uri, 1, 0, "ConfigTableAxisModel");
    qmlRegisterType<ConfigVariantListModel>(uri, 1, 0, "ConfigVariantListModel");
    // A bare metaobject is enough to reach enum values, since no instance is made.
    qmlRegisterUncreatableMetaObject(ConfigurationCommand::staticMetaObject, uri, 1, 0,
                                     "ConfigurationCommand", QString());
    // QML can name this type, but trying to create one fails with the text given here.
    qmlRegisterUncreatableType<ConfigurationPresenter>(uri, 1, 0, "ConfigurationPresenter",
                                                       QStringLiteral("Can not create this class"));
}
