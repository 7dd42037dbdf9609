#pragma once

// Registers the configuration editor's QML types in module "Corvak" 1.0: the
// creatable configuration models, and ConfigurationCommand and
// ConfigurationPresenter for their enums. Call before the first QML file loads.
void registerConfigurationQmlTypes();
