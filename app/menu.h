#pragma once

// The names of the main window's menus and submenus: the catalogue places its commands in them,
// and the main window builds them and finds them by these names.
namespace menu {

inline constexpr const char* File1 = "File1";
inline constexpr const char* Modifica1 = "Modifica1";
inline constexpr const char* Visualizza1 = "Visualizza1";
inline constexpr const char* Formato1 = "Formato1";
inline constexpr const char* Strumenti1 = "Strumenti1";
inline constexpr const char* Window1 = "Window1";
inline constexpr const char* Help1 = "Help1";
inline constexpr const char* FileImportaQuorel1 = "FileImportaQuorel1";
inline constexpr const char* FileEsportaQuorel1 = "FileEsportaQuorel1";
inline constexpr const char* FileEsportaQuorelTesto = "FileEsportaQuorelTesto";
inline constexpr const char* FileEsportaQuorelOSIS = "FileEsportaQuorelOSIS";
inline constexpr const char* Quorel1 = "Quorel1";
inline constexpr const char* VisualNotaItem = "VisualNotaItem";
inline constexpr const char* Nota1 = "Nota1";
inline constexpr const char* Coll1 = "Coll1";
inline constexpr const char* StrumentiScriptItem = "StrumentiScriptItem";
inline constexpr const char* StrumentiInternetItem = "StrumentiInternetItem";

}  // namespace menu
