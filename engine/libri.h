#pragma once

// The two book counts a translation can have: the 66 books Genesis to Revelation, or those and the
// 7 deuterocanonical books, program books 67 (Tobit) to 73 (Baruch).
inline constexpr int LibriSenzaDeuterocanonici = 66;
inline constexpr int LibriConDeuterocanonici = 73;
