/*
 * Holds only constants, one null-terminated char array per command, with no types or functions.
 */
#pragma once

// The ids of the program's commands: the names by which the registry, the windows, scripts and
// stored toolbar layouts know them. A mistyped id is a build error, not a disabled item.
namespace comandi {

// Each value spells its constant's own name, so an id read from a script or a stored layout
// matches the constant character for character. Changing a value makes earlier stored layouts miss
// the command.
inline constexpr char FileNew1[] = "FileNew1";
inline constexpr char FileOpen1[] = "FileOpen1";
inline constexpr char FileClose1[] = "FileClose1";
inline constexpr char FileSave1[] = "FileSave1";
inline constexpr char FileSaveAs1[] = "FileSaveAs1";
inline constexpr char FileImport1[] = "FileImport1";
inline constexpr char FileExport1[] = "FileExport1";
inline constexpr char FileImportaQuorelTesto[] = "FileImportaQuorelTesto";
inline constexpr char FileImportaQuorelOSIS[] = "FileImportaQuorelOSIS";
inline constexpr char FileExportBible1[] = "FileExportBible1";
inline constexpr char FilePageSetup1[] = "FilePageSetup1";
inline constexpr char FilePreview1[] = "FilePreview1";
inline constexpr char FilePrint1[] = "FilePrint1";
inline constexpr char FileSend1[] = "FileSend1";
inline constexpr char FileExit1[] = "FileExit1";

// Being inline constexpr, each array is a single object shared by every file that includes this
// header.
inline constexpr char EditUndo1[] = "EditUndo1";
inline constexpr char EditCut1[] = "EditCut1";
inline constexpr char EditCopy1[] = "EditCopy1";
inline constexpr char EditPaste1[] = "EditPaste1";
inline constexpr char EditPasteSpecial1[] = "EditPasteSpecial1";
inline constexpr char EditDelete1[] = "EditDelete1";
inline constexpr char EditSelectAll1[] = "EditSelectAll1";
inline constexpr char EditInsert1[] = "EditInsert1";
inline constexpr char EditFind1[] = "EditFind1";
inline constexpr char EditFindNext1[] = "EditFindNext1";
inline constexpr char EditReplace1[] = "EditReplace1";
inline constexpr char EditReplaceNext1[] = "EditReplaceNext1";
inline constexpr char EditJump1[] = "EditJump1";

inline constexpr char ViewBookmarks1[] = "ViewBookmarks1";
inline constexpr char ViewPicture1[] = "ViewPicture1";
inline constexpr char ViewOptions1[] = "ViewOptions1";

inline constexpr char FormatFont1[] = "FormatFont1";
inline constexpr char FormatParagraph1[] = "FormatParagraph1";
inline constexpr char FormatHypertextVerse1[] = "FormatHypertextVerse1";
inline constexpr char FormatHypertextNote1[] = "FormatHypertextNote1";
inline constexpr char FormatHypertextFile1[] = "FormatHypertextFile1";
inline constexpr char FormatHypertextNone1[] = "FormatHypertextNone1";

inline constexpr char ToolsSearch1[] = "ToolsSearch1";
inline constexpr char ToolsShow1[] = "ToolsShow1";
inline constexpr char ToolsCreate1[] = "ToolsCreate1";
inline constexpr char ToolsOrder1[] = "ToolsOrder1";
inline constexpr char ToolsInfo1[] = "ToolsInfo1";
inline constexpr char ToolsMeasures1[] = "ToolsMeasures1";
inline constexpr char ToolsSynoptics1[] = "ToolsSynoptics1";
inline constexpr char ToolsReading1[] = "ToolsReading1";
inline constexpr char ToolsCollezioni1[] = "ToolsCollezioni1";
inline constexpr char StrumentiScriptGestioneItem[] = "StrumentiScriptGestioneItem";
inline constexpr char ToolsCollega1[] = "ToolsCollega1";
inline constexpr char StrumentiInternet1[] = "StrumentiInternet1";
// The trailing digits are part of each stored string, so these six are distinct ids.
inline constexpr char StrumentiInternet2[] = "StrumentiInternet2";
inline constexpr char StrumentiInternet3[] = "StrumentiInternet3";
inline constexpr char StrumentiInternet4[] = "StrumentiInternet4";
inline constexpr char StrumentiInternet5[] = "StrumentiInternet5";
inline constexpr char StrumentiInternet6[] = "StrumentiInternet6";
inline constexpr char ToolsUpdate1[] = "ToolsUpdate1";

inline constexpr char WindowCascade1[] = "WindowCascade1";
inline constexpr char WindowTileHorizontal1[] = "WindowTileHorizontal1";
inline constexpr char WindowTileVertical1[] = "WindowTileVertical1";
inline constexpr char WindowArrange1[] = "WindowArrange1";
inline constexpr char WindowMinimizeAll1[] = "WindowMinimizeAll1";

inline constexpr char HelpHelp1[] = "HelpHelp1";
inline constexpr char HelpCercaItem[] = "HelpCercaItem";
inline constexpr char HelpLesson1[] = "HelpLesson1";
inline constexpr char HelpTip1[] = "HelpTip1";
inline constexpr char HelpDebugLog[] = "HelpDebugLog";
inline constexpr char HelpAboutItem[] = "HelpAboutItem";

// These ids carry no menu prefix like the ones above; they are still matched by their exact
// string.
inline constexpr char Esci2[] = "Esci2";
inline constexpr char pmTBPrincipale[] = "pmTBPrincipale";
inline constexpr char pmTBEdit[] = "pmTBEdit";
inline constexpr char pmTBOrdine[] = "pmTBOrdine";
inline constexpr char pmTBInfo[] = "pmTBInfo";

}  // namespace comandi
