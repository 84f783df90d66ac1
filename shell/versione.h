#pragma once

// The program's version as the about box, the diagnostic log and --version show it and the update
// check compares it.
inline constexpr const char* VersioneProgramma = "6.50";
// The program's web site; the update check reads its pages from this host only.
inline constexpr const char* SitoProgramma = "https://www.quorel.org/";
