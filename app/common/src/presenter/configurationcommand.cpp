/*
 * The initialiser of a namespace-scope constant calls the registration, so neither name depends on
 * an explicit call.
 */
#include "configurationcommand.h"

void registerConfigurationMetaTypes()
{
    qRegisterMetaType<ConfigurationCommand>("ConfigurationCommand");
    qRegisterMetaType<ConfigurationCommand::Cmd>("ConfigurationCommand::Cmd");
}

namespace {
const bool registered = [] {
    registerConfigurationMetaTypes();
    return true;
}();
} // namespace
