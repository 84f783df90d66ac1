#pragma once

#include "engine/elencofont.h"
#include "engine/stile.h"

#include <cstdint>
#include <string>

// Values of the options that take one of a few values (the automation type library's enumerations).
enum TestoValori : std::uint8_t { qrlTestoVersetti = 1, qrlTestoParagrafi = 2, qrlTestoNessuno = 3 };
// 4 and 5 are forms of the reference formatter only; TFormato never holds them.
enum RifFormatoValori : std::uint8_t {
    qrlRifFormatoIntero = 1,
    qrlRifFormatoAbbreviazione = 2,
    qrlRifFormatoNessuno = 3,
    qrlRifFormatoNessunoLibro = 4,
    qrlRifFormatoAbbRiconosciuta = 5
};
enum RifPostoValori : std::uint8_t {
    qrlRifPostoPrimaStessaRiga = 1,
    qrlRifPostoPrimaRigaDiversa = 2,
    qrlRifPostoDopo = 3
};
enum RifTipoValori : std::uint8_t { qrlRifTipoDuePunti = 1, qrlRifTipoVirgola = 2, qrlRifTipoCitazione = 3 };
enum NoteValori : std::uint8_t { qrlNoteNessuna = 1, qrlNoteIndicate = 2, qrlNoteMostrate = 3 };

// The options that decide how the engine writes text. Option fields change only through their
// setters, which keep a value out of range from being stored (silently: the field stays as it
// was); the three styles are written directly. The installed fonts are asked of `font`, which the
// object does not own; without one no font counts as installed and FontNome stays empty.
class TFormato {
public:
    explicit TFormato(const TElencoFont* font = nullptr);
    // The copy starts with no font and no style and takes `altro` through its setters, so a font
    // no longer installed is not carried over.
    TFormato(const TFormato& altro);
    TFormato& operator=(const TFormato&) = delete;

    void Assegna(const TFormato& altro);

    std::uint8_t Testo() const { return testo_; }
    std::uint8_t TitoliSezioni() const { return titoliSezioni_; }
    std::uint8_t ACapoFineRiga() const { return aCapoFineRiga_; }
    std::uint8_t RifFormato() const { return rifFormato_; }
    std::uint8_t RifPosto() const { return rifPosto_; }
    std::uint8_t RifTipo() const { return rifTipo_; }
    std::uint8_t RifApice() const { return rifApice_; }
    std::uint8_t Note() const { return note_; }
    std::uint8_t NomeAzione() const { return nomeAzione_; }
    std::uint8_t Contesto() const { return contesto_; }
    std::uint8_t MultipleVolte() const { return multipleVolte_; }
    std::uint8_t EbraicoVocali() const { return ebraicoVocali_; }
    const std::string& GetFontNome() const { return fontNome_; }
    std::int32_t FontDimensione() const { return fontDimensione_; }

    // 1 to 3 only.
    void SetTesto(std::uint8_t valore);
    void SetRifFormato(std::uint8_t valore);
    void SetRifPosto(std::uint8_t valore);
    void SetRifTipo(std::uint8_t valore);
    void SetNote(std::uint8_t valore);
    // Flags: any value, not 0 meaning on.
    void SetTitoliSezioni(std::uint8_t valore) { titoliSezioni_ = valore; }
    void SetACapoFineRiga(std::uint8_t valore) { aCapoFineRiga_ = valore; }
    void SetRifApice(std::uint8_t valore) { rifApice_ = valore; }
    void SetNomeAzione(std::uint8_t valore) { nomeAzione_ = valore; }
    void SetContesto(std::uint8_t valore) { contesto_ = valore; }
    void SetMultipleVolte(std::uint8_t valore) { multipleVolte_ = valore; }
    void SetEbraicoVocali(std::uint8_t valore) { ebraicoVocali_ = valore; }
    // Only the name of an installed screen font, kept as given.
    void SetFontNome(const std::string& nome);
    // Only a size from 1 to FontDimensioneMassima.
    void SetFontDimensione(std::int32_t punti);

    // The largest font size a document can give: its half points, and the Hebrew font's twelve
    // more, fit the 16-bit numbers of the program's documents and of the rich-text control.
    static constexpr std::int32_t FontDimensioneMassima = 1638;

    TStile ParoleRicercate;  // words a search found
    TStile ParoleSpeciali;   // words the text itself marks as special
    TStile Riferimenti;      // references written into the text

private:
    const TElencoFont* font_;
    std::uint8_t testo_ = qrlTestoVersetti;
    std::uint8_t titoliSezioni_ = 1;
    std::uint8_t aCapoFineRiga_ = 1;
    std::uint8_t rifFormato_ = qrlRifFormatoIntero;
    std::uint8_t rifPosto_ = qrlRifPostoPrimaStessaRiga;
    std::uint8_t rifTipo_ = qrlRifTipoDuePunti;
    std::uint8_t rifApice_ = 0;
    std::uint8_t note_ = qrlNoteNessuna;
    std::uint8_t nomeAzione_ = 1;
    std::uint8_t contesto_ = 0;
    std::uint8_t multipleVolte_ = 0;
    std::uint8_t ebraicoVocali_ = 1;
    std::string fontNome_;
    std::int32_t fontDimensione_ = 10;
};

// Options changed for one piece of output: the current options are copied when it is made and put
// back when it goes, also when the output ends with an exception.
class TFormatoTemporaneo {
public:
    explicit TFormatoTemporaneo(TFormato& formato) : formato_(formato), copia_(formato) { }
    ~TFormatoTemporaneo() { formato_.Assegna(copia_); }
    TFormatoTemporaneo(const TFormatoTemporaneo&) = delete;
    TFormatoTemporaneo& operator=(const TFormatoTemporaneo&) = delete;

private:
    TFormato& formato_;
    TFormato copia_;
};
