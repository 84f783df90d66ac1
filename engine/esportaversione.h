#pragma once

// The export of one of the engine's translations: every verse is rendered under the export's own
// output options. The current translation and the options are the user's again when the export
// returns, on every path; a window that wants the exported translation current makes it so itself.

#include "engine/esporta.h"

#include <filesystem>
#include <functional>
#include <string>

class TFormato;
class TTesto;

// What the export reads of the current translation of `testo`. Verses are rendered by book
// position, so the user's abbreviations never decide which text is exported.
SorgenteEsportazione SorgenteDiTesto(TTesto& testo, const std::string& nome);

// Sets the output options the export renders with: paragraphs, section titles, no references,
// no notes, no heading, special words in italic only.
void OpzioniEsportazione(TFormato& formato);

// Exports the translation named `nome` into the folder "Testo" + its name inside `base`; the state
// VersioneNonTrovata when it cannot be made current. The outcome names books by
// `nomeLibroMessaggi` when it is given, else in the engine's book language.
EsitoEsportazione EsportaVersione(TTesto& testo, const std::string& nome, FormaEsportazione forma,
                                  const std::filesystem::path& base, int anno, const FunzioneProgresso& progresso,
                                  const std::function<std::string(int libro)>& nomeLibroMessaggi = {});
