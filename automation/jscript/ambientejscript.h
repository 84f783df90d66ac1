#pragma once

#include <QString>

// The JScript code the host runs in every new engine before a script: ambientejscript.js, compiled
// in. Called with the global object and the host's functions (FunzioniJScript), it gives the
// global object MsgBox, InputBox and ActiveXObject, puts the added objects' members behind it, and
// returns the host's two hooks:
//   oggetto(descrizione): an object of the program (described as TSpecchioJScript does) behind a
//       proxy that finds its members without regard to case, reaches them through the host's
//       functions, throws the failure a member leaves and shows its class;
//   membri(nomi, proxy): makes the members of an added object global names; the object added
//       first keeps a name two objects share, and names the script defines come before all.
QString CodiceAmbienteJScript();

// The file name the host's code runs under, from its first line: errors it throws carry their line
// in that file, and the script's line is found further down their stack.
inline constexpr char kFileAmbienteJScript[] = "ambientejscript.js";
