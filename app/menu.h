#pragma once

// The names of the main window's menus and submenus: the catalogue places its commands in them,
// and the main window builds them and finds them by these names.
namespace menu {

inline constexpr char File1[] = "File1";
inline constexpr char Modifica1[] = "Modifica1";
inline constexpr char Visualizza1[] = "Visualizza1";
inline constexpr char Formato1[] = "Formato1";
inline constexpr char Strumenti1[] = "Strumenti1";
inline constexpr char Window1[] = "Window1";
inline constexpr char Help1[] = "Help1";
inline constexpr char FileImportaQuorel1[] = "FileImportaQuorel1";
inline constexpr char FileEsportaQuorel1[] = "FileEsportaQuorel1";
inline constexpr char FileEsportaQuorelTesto[] = "FileEsportaQuorelTesto";
inline constexpr char FileEsportaQuorelOSIS[] = "FileEsportaQuorelOSIS";
inline constexpr char Quorel1[] = "Quorel1";
inline constexpr char VisualNotaItem[] = "VisualNotaItem";
inline constexpr char Nota1[] = "Nota1";
inline constexpr char Coll1[] = "Coll1";
inline constexpr char StrumentiScriptItem[] = "StrumentiScriptItem";
inline constexpr char StrumentiInternetItem[] = "StrumentiInternetItem";

}  // namespace menu
