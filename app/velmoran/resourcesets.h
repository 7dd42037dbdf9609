#pragma once

namespace corvak {

// Registers the common library's resource sets (fonts, icons, the QML module
// tree) once more. Their static initialisers have done so already; a set that
// is registered is not added twice, so this only makes sure they are there
// before the application object exists.
void registerCommonResourceSets();

} // namespace corvak
