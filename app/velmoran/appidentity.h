#pragma once

// The program's names, version and web addresses, fixed here and nowhere else.
namespace corvak::identity {

inline constexpr char organizationName[] = "Corvak";
inline constexpr char organizationDomain[] = "corvak.invalid";
inline constexpr char applicationName[] = "Velmoran";
inline constexpr char applicationVersion[] = VELMORAN_VERSION_TEXT;
// Root of the online documentation; help identifiers are appended to it.
inline constexpr char helpBaseUrl[] = "https://help.corvak.invalid/velmoran/";

// Sets the organisation and application names, domain and version on the
// application object; QSettings and QStandardPaths derive their places from them.
void apply();

} // namespace corvak::identity
