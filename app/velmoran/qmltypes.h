#pragma once

namespace corvak {

// Registers the program's classes as the QML module "Corvak" 1.0, once, after
// every long-lived object exists and before the first window loads its QML.
// ColorValue is not among them: the window factory registers it per window.
void registerQmlTypes();

// ColorValue in "Corvak" 1.0; registering it again changes nothing.
void registerColorValueType();

} // namespace corvak
