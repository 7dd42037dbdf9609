#pragma once

// Registers the channel registry's QML types in module "Corvak" 1.0: the
// creatable ChannelProperty and SiftModelFilter, and ChannelPreferencesPresenter
// for QML to name. Call before the first QML file loads.
void registerChannelQmlTypes();
