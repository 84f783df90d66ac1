#pragma once

// The program's version as the about box, the diagnostic log and --version show it and the update
// check compares it.
inline constexpr const char* VersioneProgramma = "6.50";
// The program's web site as the program ships: the about box shows it, and the setting of the
// site names it unless the user names another.
inline constexpr const char* SitoProgramma = "https://www.quorel.org/";
