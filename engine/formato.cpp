/*
 * Keeps TFormato's options within range: each ranged setter stores a value only when it passes its
 * test, and the font name only when the font list reports it installed.
 */
#include "engine/formato.h"

namespace {

bool DaUnoATre(std::uint8_t valore)
{
    return valore >= 1 && valore <= 3;
}

}  // namespace

TFormato::TFormato(const TElencoFont* font) : font_(font)
{
    ParoleRicercate.Sottolineato = 1;
    ParoleSpeciali.Corsivo = 1;
    Riferimenti.Grassetto = 1;
    // Without a font list this leaves the name empty.
    SetFontNome("Times New Roman");
}

TFormato::TFormato(const TFormato& altro) : font_(altro.font_)
{
    Assegna(altro);
}

void TFormato::Assegna(const TFormato& altro)
{
    SetTesto(altro.testo_);
    SetACapoFineRiga(altro.aCapoFineRiga_);
    SetTitoliSezioni(altro.titoliSezioni_);
    SetRifFormato(altro.rifFormato_);
    SetRifPosto(altro.rifPosto_);
    SetRifTipo(altro.rifTipo_);
    SetRifApice(altro.rifApice_);
    SetNote(altro.note_);
    SetNomeAzione(altro.nomeAzione_);
    SetContesto(altro.contesto_);
    SetMultipleVolte(altro.multipleVolte_);
    SetEbraicoVocali(altro.ebraicoVocali_);
    // A name the list no longer reports installed leaves this object's current name, not altro's.
    SetFontNome(altro.fontNome_);
    SetFontDimensione(altro.fontDimensione_);
    ParoleRicercate.Assegna(altro.ParoleRicercate);
    ParoleSpeciali.Assegna(altro.ParoleSpeciali);
    Riferimenti.Assegna(altro.Riferimenti);
}

void TFormato::SetTesto(std::uint8_t valore)
{
    if (DaUnoATre(valore))
        testo_ = valore;
}

void TFormato::SetRifFormato(std::uint8_t valore)
{
    if (DaUnoATre(valore))
        rifFormato_ = valore;
}

void TFormato::SetRifPosto(std::uint8_t valore)
{
    if (DaUnoATre(valore))
        rifPosto_ = valore;
}

void TFormato::SetRifTipo(std::uint8_t valore)
{
    if (DaUnoATre(valore))
        rifTipo_ = valore;
}

void TFormato::SetNote(std::uint8_t valore)
{
    if (DaUnoATre(valore))
        note_ = valore;
}

void TFormato::SetFontNome(const std::string& nome)
{
    if (font_ && font_->Installato(nome))
        fontNome_ = nome;
}

void TFormato::SetFontDimensione(std::int32_t punti)
{
    // From 1 to 1638 only: 0 or 2000 leaves the size unchanged.
    if (punti >= 1 && punti <= FontDimensioneMassima)
        fontDimensione_ = punti;
}
