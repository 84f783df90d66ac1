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

// The main window's pop-up menus: of the workspace, the toolbars, the status bar's panels, the
// toolbar buttons that drop a menu, and the toolbar buttons' own choice.
inline constexpr const char* pmSfondo = "pmSfondo";
inline constexpr const char* pmToolbar = "pmToolbar";
inline constexpr const char* pmTradStato = "pmTradStato";
inline constexpr const char* pmNotaStato = "pmNotaStato";
inline constexpr const char* pmTrad1 = "pmTrad1";
inline constexpr const char* pmNota1 = "pmNota1";
inline constexpr const char* pmNavSL = "pmNavSL";
inline constexpr const char* pmSegnalibri = "pmSegnalibri";
inline constexpr const char* pmCollIper = "pmCollIper";
inline constexpr const char* pmPersonToolbar = "pmPersonToolbar";

}  // namespace menu
