#pragma once

#include "platform/ui/settings.h"

#include <QString>

#include <limits>

// A setting read and written in more than one place: where it lives and what it is when it was
// never written.
template <typename T>
struct Impostazione {
    const char* sezione;
    const char* nome;
    T predefinito;
};

// An integer also says which values it may take: one stored outside them reads as the default.
template <>
struct Impostazione<int> {
    const char* sezione;
    const char* nome;
    int predefinito;
    platform::Settings::Range valori;
};

// Where a window may stand and how large it may be: the coordinates of the X protocol, so that
// no edge worked out from stored bounds can overflow.
inline constexpr platform::Settings::Range Coordinata{-32768, 32767};
inline constexpr platform::Settings::Range Misura{0, 32767};
// A window's state: 0 normal, 1 minimised, 2 maximised.
inline constexpr platform::Settings::Range StatiFinestra{0, 2};
// How many numbered entries follow a count: none fewer than none; a count past them is no harm, as
// reading stops at the first one missing.
inline constexpr platform::Settings::Range Conteggio{0, std::numeric_limits<int>::max()};

// A setting whose default the program works out when it reads it (the desktop's language, the
// screen's size, a folder).
struct Chiave {
    const char* sezione;
    const char* nome;
};

int Leggi(const platform::Settings& registro, const Impostazione<int>& impostazione);
bool Leggi(const platform::Settings& registro, const Impostazione<bool>& impostazione);
QString Leggi(const platform::Settings& registro, const Impostazione<const char*>& impostazione);
// One stored outside `valori` reads as `predefinito`.
int LeggiIntero(const platform::Settings& registro, const Chiave& chiave, int predefinito,
                platform::Settings::Range valori);
QString LeggiTesto(const platform::Settings& registro, const Chiave& chiave, const QString& predefinito);

void Scrivi(platform::Settings& registro, const Impostazione<int>& impostazione, int valore);
void Scrivi(platform::Settings& registro, const Impostazione<bool>& impostazione, bool valore);
void Scrivi(platform::Settings& registro, const Impostazione<const char*>& impostazione, const QString& valore);
void Scrivi(platform::Settings& registro, const Chiave& chiave, int valore);
void Scrivi(platform::Settings& registro, const Chiave& chiave, const QString& valore);

// The catalogue.
namespace impostazioni {

inline constexpr Impostazione<const char*> Schema{"Interfaccia", "Schema", ""};
inline constexpr Impostazione<const char*> StatoBarre{"Interfaccia\\Barre", "Stato", ""};
inline constexpr Impostazione<bool> BarraStato{"Interfaccia", "BarraStato", true};
inline constexpr Impostazione<bool> BarraOrdine{"Interfaccia", "tbOrdine", true};
inline constexpr Impostazione<bool> MenuNascosto{"Interfaccia", "MenuNascosto", true};
inline constexpr Impostazione<bool> ImmagineBarre{"Interfaccia", "BStrumSfondo", false};
inline constexpr Impostazione<const char*> LinguaDLL{"Interfaccia", "LinguaDLL", ""};
inline constexpr Chiave Lingua{"Interfaccia", "Lingua"};
inline constexpr Chiave LinguaDiLibri{"Libri", "LinguaDiLibri"};
// 1 and 2 are the two help kinds of the options.
inline constexpr Impostazione<int> TipoGuida{"", "TipoGuida", 1, {1, 2}};
// The tip number (see shell/suggerimenti.h): its sign says whether tips show at start, and a number
// past the tips, the lowest included, is brought back among them.
inline constexpr Impostazione<int> Suggerimento{"", "Suggerimento", 1, platform::Settings::anyInteger};

// The options dialog's page last shown, the results window and closing, tooltips, the menus'
// animation (0 to 7 as the options list them) and the editor's font list (2 plain, 3 in each font).
// A page of the options: one past them opens the nearest page there is.
inline constexpr Impostazione<int> OpzioniScheda{"Interfaccia", "OpzioniScheda", 1, platform::Settings::anyInteger};
inline constexpr Impostazione<int> FinRisultati{"", "FinRisultati", 0, {0, 1}};
inline constexpr Impostazione<bool> ConfermaChiudere{"", "ConfermaChiudere", true};
inline constexpr Impostazione<bool> Suggerimenti{"Interfaccia", "Suggerimenti", true};
inline constexpr Impostazione<bool> SuggerimentiIpertesto{"Interfaccia", "SuggerimentiIpertesto", true};
inline constexpr Impostazione<int> MenuAnimation{"Interfaccia", "MenuAnimation", 3, {0, 7}};
inline constexpr Impostazione<int> FontCombo{"Interfaccia", "FontCombo", 2, {2, 3}};

inline constexpr Impostazione<const char*> ProxyHost{"Internet", "ProxyHost", ""};
inline constexpr Impostazione<const char*> ProxyPorta{"Internet", "ProxyPorta", ""};
// 1 no connection at start, 2 when online, 3 always.
inline constexpr Impostazione<int> SitoCollegamento{"Internet", "SitoCollegamento", 1, {1, 3}};
// The program's web site (an http or https address), which holds the version page, the news,
// download and mailing-list pages and the online list; empty for the site the program ships with.
inline constexpr Impostazione<const char*> Sito{"Internet", "Sito", ""};

inline constexpr Impostazione<const char*> DriveCD{"CD", "Drive", ""};
inline constexpr Chiave Installazione{"Directory", "Installazione"};
inline constexpr Chiave Salvare{"Directory", "Salvare"};
inline constexpr Impostazione<const char*> CollezionePredefinita{"Directory", "CollezionePredefinita", ""};
inline constexpr Impostazione<const char*> CollezioneIpertesto{"Directory", "CollezioneIpertesto", "Nomi della Quorel"};

// What the import window offers: the folder of book files and the OSIS file last imported, or
// last exported.
inline constexpr Chiave ImportaDirectoryIn{"ImportaQuorel", "DirectoryIn"};
inline constexpr Chiave ImportaFileOSIS{"ImportaQuorel", "FileOSIS"};

// 0 normal, 1 minimised, 2 maximised; the bounds only for a normal window.
inline constexpr Impostazione<int> StatoPrincipale{"FinestraPrincipale", "Stato", 2, StatiFinestra};
inline constexpr Chiave SinistraPrincipale{"FinestraPrincipale", "Sinistra"};
inline constexpr Chiave CimaPrincipale{"FinestraPrincipale", "Cima"};
inline constexpr Chiave LarghezzaPrincipale{"FinestraPrincipale", "Larghezza"};
inline constexpr Chiave AltezzaPrincipale{"FinestraPrincipale", "Altezza"};

// The output options (engine/formato.h); the numbered ones go from 1 to 3.
inline constexpr Impostazione<int> RiferimentiFormato{"Formato", "RiferimentiFormato", 1, {1, 3}};
inline constexpr Impostazione<int> RiferimentiPosto{"Formato", "RiferimentiPosto", 1, {1, 3}};
inline constexpr Impostazione<int> RiferimentiTipo{"Formato", "RiferimentiTipo", 1, {1, 3}};
inline constexpr Impostazione<int> TestoFormato{"Formato", "Testo", 1, {1, 3}};
inline constexpr Impostazione<int> NoteFormato{"Formato", "Note", 1, {1, 3}};
inline constexpr Impostazione<bool> Titolo{"Formato", "Titolo", true};
inline constexpr Impostazione<bool> RifApice{"Formato", "RifApice", false};
inline constexpr Impostazione<bool> Contesto{"Formato", "Contesto", true};
inline constexpr Impostazione<bool> TestoTit{"Formato", "TestoTit", true};
inline constexpr Impostazione<bool> FineRiga{"Formato", "FineRiga", true};
inline constexpr Impostazione<bool> EbraicoVocali{"Formato", "EbraicoVocali", true};
inline constexpr Impostazione<const char*> FontPredefNome{"Formato", "FontPredefNome", "Times New Roman"};
// The sizes a document can give a font (its half points fit a 16-bit number).
inline constexpr Impostazione<int> FontPredefAlt{"Formato", "FontPredefAlt", 10, {1, 1638}};
// Bold, italic and underline of the searched words, the special words and the references: the
// name followed by 0 to 8.
inline constexpr Chiave StiliParole{"Formato", "Parole"};

// Sections whose names the program makes: a book's number, a toolbar button's name, a recent
// input list's name followed by 1 to 5.
inline constexpr const char* TitoliLibri = "Libri\\Titoli";
inline constexpr const char* AbbreviazioniLibri = "Libri\\Abbreviazioni";
inline constexpr const char* AbbreviazioniRiconosciute = "Libri\\AbbreviazioniRiconosciute";
inline constexpr const char* PulsantiVisibili = "Interfaccia\\Pulsanti";
inline constexpr const char* InputRecente = "InputRecente";

// The printed page's margins, in tenths of a millimetre.
inline constexpr Chiave MargineSinistro{"Marges", "Sinistro"};
inline constexpr Chiave MargineAlto{"Marges", "Alto"};
inline constexpr Chiave MargineDestro{"Marges", "Destro"};
inline constexpr Chiave MargineBasso{"Marges", "Basso"};

// The common words a key leaves out: their count, then each under its number from 1.
inline constexpr const char* ParoleComuni = "RadComun";
inline constexpr Chiave NumeroParoleComuni{"RadComun", "nRadici"};

// The note picker's page last shown for a collection: the name followed by the collection's.
inline constexpr Chiave SchedaNote{"Interfaccia", "Scheda"};

}  // namespace impostazioni
