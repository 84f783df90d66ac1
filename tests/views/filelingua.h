#pragma once

// The interface's five language files.
inline constexpr const char* kFileLingua[] = {"qrlintit.txt", "qrlinten.txt", "qrlintes.txt", "qrlintfr.txt",
                                              "qrlintro.txt"};
