/*
 * Exposes a text engine to scripts and other programs, running each member either on an engine the
 * object owns (`proprio_`, made by Crea) or, when bound, on the program's engine. `ConMotore`
 * chooses the engine, caps the reply's size for the length of the call and runs the call under
 * `Protetto`, so a missing engine or a failure gives back the caller's empty value. Strings pass
 * through `AlMotore` going in and `DaMotore` coming out. The output options go through `Opzioni`,
 * which chooses the engine in the same order, and three macros stamp out their getter and setter
 * pairs.
 */
#include "automation/objects/oggettoquoreltesto.h"

#include "app/contesto.h"
#include "app/testomotore.h"
#include "automation/objects/argomenti.h"
#include "engine/espressione.h"
#include "engine/formato.h"
#include "engine/sessione.h"
#include "engine/testo.h"
#include "platform/ui/testointerfaccia.h"

namespace {

// What a member gives back goes to its caller in one message of the bus, of at most 128 MiB, where a
// byte of the engine's Windows-1252 text takes up to three of UTF-8; 64 KiB are left for the rest
// of the message. A document past it is an error at once, not a reply the bus would refuse.
constexpr std::size_t kByteRisposta = ((std::size_t{1} << 27) - (std::size_t{1} << 16)) / 3;

// A coded reference crosses as text, one character per byte.
ElencoBrani Codice(const QString& testo)
{
    return AlMotore(testo);
}

}  // namespace

OggettoQuorelTesto::OggettoQuorelTesto(ContestoApplicazione& contesto, QObject* parent)
    : OggettoAutomazione(contesto, parent)
{
}

OggettoQuorelTesto::~OggettoQuorelTesto() = default;

// Dropping the own engine matters because `ConMotore` and `Opzioni` try `proprio_` first. The
// binding holds only if the context has an engine; otherwise every later call reports 30601 until
// Crea.
void OggettoQuorelTesto::LegaMotoreProgramma()
{
    proprio_.reset();
    legato_ = contesto_.HaMotore();
}

template <class R, class F>
R OggettoQuorelTesto::ConMotore(R vuoto, F&& azione)
{
    // The order is: own engine, then the program's engine if bound, else report 30601 and return
    // `vuoto`. Calls that return nothing pass a dummy `R` of 0 so the same template serves them.
    return Protetto(vuoto, [&]() -> R {
        auto limitata = [&](TTesto& testo) {
            // The cap is (2^27 − 2^16) / 3 = 134152192 / 3, which rounds down to 44717397 bytes.
            // The limit object lives only while `azione` runs, so options read outside it are not
            // capped.
            const LimiteByteTemporaneo limite(testo, kByteRisposta);
            return azione(testo);
        };
        if (proprio_)
            return limitata(*proprio_);
        if (!legato_) {
            Fallisce(TestoInterfaccia(30601));
            return vuoto;
        }
        return limitata(contesto_.MotoreModificabile({}));
    });
}

// Returns false, with the engine kept, when it finds no translations. `MotoreCreato` is emitted
// before that check, so it fires even then.
bool OggettoQuorelTesto::Crea(int Lingua)
{
    return Protetto(false, [&] {
        const ContestoApplicazione::CartelleMotore& origine = contesto_.OrigineMotore();
        // Unbinding comes first, so a throw while building the engine still leaves the object
        // unbound. Any earlier own engine stays, because `proprio_` is assigned only after
        // construction succeeds.
        legato_ = false;
        proprio_ =
            std::make_unique<TTesto>(origine.installazione, origine.traduzioni, nullptr, Lingua & 0xFF, origine.font);
        emit MotoreCreato();
        if (proprio_->nVersioni() <= 0)
            return false;
        // Translations are counted from 1, so the first one is picked by the name at index 1.
        proprio_->CambiaVersione(proprio_->VersioneNome(1));
        return true;
    });
}

// Leaves the object with no engine, whichever state it was in; the program's engine is not freed,
// only let go.
void OggettoQuorelTesto::Distruggi()
{
    proprio_.reset();
    legato_ = false;
}

bool OggettoQuorelTesto::CambiaVersione(const QString& Nome, const QString& Coll)
{
    // A non-empty collection name that `argomenti::NomeCollezione` refuses ends the call with
    // false before any engine is looked at.
    if (!Coll.isEmpty() && !argomenti::NomeCollezione(Coll))
        return false;
    if (proprio_)
        return Protetto(false, [&] { return proprio_->CambiaVersione(AlMotore(Nome), AlMotore(Coll)); });
    if (!legato_) {
        Fallisce(TestoInterfaccia(30601));
        return false;
    }
    // Bound, the program's current translation changes, as the user's choice changes it.
    return Protetto(
        false, [&] { return contesto_.RendiCorrente(static_cast<int>(contesto_.Traduzioni().indexOf(Nome)), Coll); });
}

int OggettoQuorelTesto::nVersioni()
{
    return ConMotore(0, [](TTesto& t) { return t.nVersioni(); });
}

int OggettoQuorelTesto::VersioneAttuale()
{
    return ConMotore(0, [](TTesto& t) { return t.VersioneAttuale(); });
}

QString OggettoQuorelTesto::VersioneNome(int n)
{
    return ConMotore(QString(), [n](TTesto& t) { return DaMotore(t.VersioneNome(n)); });
}

QString OggettoQuorelTesto::VersioneAbbreviazione()
{
    return ConMotore(QString(), [](TTesto& t) { return DaMotore(t.VersioneAbbreviazione()); });
}

int OggettoQuorelTesto::VersioneLingua()
{
    // The byte is read as signed, so 255 gives −1 and 200 gives −56.
    return ConMotore(0, [](TTesto& t) { return static_cast<int>(static_cast<signed char>(t.VersioneLingua())); });
}

int OggettoQuorelTesto::Lingua()
{
    return ConMotore(0, [](TTesto& t) { return t.GetLingua(); });
}

void OggettoQuorelTesto::SetLingua(int Lingua)
{
    ConMotore(0, [Lingua](TTesto& t) {
        // The low byte only: 300 is stored as 44.
        t.SetLingua(Lingua & 0xFF);
        return 0;
    });
}

int OggettoQuorelTesto::nLibri()
{
    return ConMotore(0, [](TTesto& t) { return t.nLibri(); });
}

int OggettoQuorelTesto::nCapitoli(int Libro)
{
    return ConMotore(0, [Libro](TTesto& t) { return t.nCapitoli(Libro); });
}

int OggettoQuorelTesto::nVersetti(int Libro, int Capitolo)
{
    return ConMotore(0, [=](TTesto& t) { return t.nVersetti(Libro, Capitolo); });
}

QString OggettoQuorelTesto::Libro(int i)
{
    return ConMotore(QString(), [i](TTesto& t) { return DaMotore(t.Libro(i)); });
}

void OggettoQuorelTesto::SetLibro(int i, const QString& Value)
{
    ConMotore(0, [&](TTesto& t) {
        // Setters run through `ConMotore` too, so with no engine they report and change nothing.
        t.SetLibro(i, AlMotore(Value));
        return 0;
    });
}

QString OggettoQuorelTesto::Abbreviazione(int i)
{
    return ConMotore(QString(), [i](TTesto& t) { return DaMotore(t.Abbreviazione(i)); });
}

void OggettoQuorelTesto::SetAbbreviazione(int i, const QString& Value)
{
    ConMotore(0, [&](TTesto& t) {
        t.SetAbbreviazione(i, AlMotore(Value));
        return 0;
    });
}

QString OggettoQuorelTesto::AbbreviazioniRiconosciute(int i)
{
    return ConMotore(QString(), [i](TTesto& t) { return DaMotore(t.AbbreviazioniRiconosciute(i)); });
}

void OggettoQuorelTesto::SetAbbreviazioniRiconosciute(int i, const QString& Value)
{
    ConMotore(0, [&](TTesto& t) {
        t.SetAbbreviazioniRiconosciute(i, AlMotore(Value));
        return 0;
    });
}

QString OggettoQuorelTesto::LibroAbbreviazione(int Libro)
{
    return ConMotore(QString(), [Libro](TTesto& t) { return DaMotore(t.PrimaAbbreviazioneRiconosciuta(Libro)); });
}

QString OggettoQuorelTesto::ConverteRiferimento(const QString& Riferimento)
{
    // A reference that `RiferimentoAccettato` refuses gives an empty string without touching the
    // engine; `Brano` checks the same way.
    if (!RiferimentoAccettato(Riferimento))
        return QString();
    return ConMotore(QString(), [&](TTesto& t) { return DaMotore(t.ConverteRiferimento(AlMotore(Riferimento))); });
}

int OggettoQuorelTesto::Versetto(const QString& Riferimento)
{
    // A coded reference is converted with `Codice`, not taken as a readable reference.
    return ConMotore(0, [&](TTesto& t) { return t.Versetto(Codice(Riferimento)); });
}

QString OggettoQuorelTesto::FormattaRiferimento(const QString& Riferimento, int Libro)
{
    // Only the low byte of `Libro` reaches the engine.
    return ConMotore(QString(),
                     [&](TTesto& t) { return DaMotore(t.FormattaRiferimento(Codice(Riferimento), Libro & 0xFF)); });
}

QString OggettoQuorelTesto::TrovaVersetto(int n)
{
    return ConMotore(QString(), [n](TTesto& t) { return DaMotore(t.TrovaVersetto(n)); });
}

int OggettoQuorelTesto::nParole()
{
    return ConMotore(0, [](TTesto& t) { return t.nParole(); });
}

int OggettoQuorelTesto::nRadici()
{
    return ConMotore(0, [](TTesto& t) { return t.nRadici(); });
}

int OggettoQuorelTesto::nVolteVocaro(int Vocaro)
{
    return ConMotore(0, [Vocaro](TTesto& t) { return t.nVolteVocaro(Vocaro); });
}

QString OggettoQuorelTesto::RadiceDiVocaro(const QString& Vocaro)
{
    return ConMotore(QString(), [&](TTesto& t) { return DaMotore(t.RadiceDiVocaro(AlMotore(Vocaro))); });
}

QString OggettoQuorelTesto::ParoleDiRadice(const QString& Radice)
{
    return ConMotore(QString(), [&](TTesto& t) { return DaMotore(t.ParoleDiRadice(AlMotore(Radice))); });
}

int OggettoQuorelTesto::TrovaVocaro(const QString& Vocaro)
{
    return ConMotore(0, [&](TTesto& t) { return t.TrovaVocaro(AlMotore(Vocaro)); });
}

int OggettoQuorelTesto::TrovaRadice(const QString& Radice)
{
    return ConMotore(0, [&](TTesto& t) { return t.TrovaRadice(AlMotore(Radice)); });
}

QString OggettoQuorelTesto::Vocaro(int n)
{
    return ConMotore(QString(), [n](TTesto& t) { return DaMotore(t.Vocaro(n)); });
}

QString OggettoQuorelTesto::Radice(int n)
{
    return ConMotore(QString(), [n](TTesto& t) { return DaMotore(t.Radice(n)); });
}

QString OggettoQuorelTesto::Brano(const QString& Riferimento)
{
    if (!RiferimentoAccettato(Riferimento))
        return QString();
    return ConMotore(QString(), [&](TTesto& t) { return DaMotore(t.Brano(AlMotore(Riferimento))); });
}

QString OggettoQuorelTesto::RicercaVocaro(int n, const QString& Riferimento)
{
    return ConMotore(QString(), [&](TTesto& t) { return DaMotore(t.RicercaVocaro(n, Codice(Riferimento))); });
}

// Throws the status away; `RicercaE` with two arguments returns here, so both of them give the
// document alone.
QString OggettoQuorelTesto::Ricerca(const QString& Frase, const QString& Riferimento)
{
    int stato = 0;
    return RicercaE(Frase, Riferimento, stato);
}

QString OggettoQuorelTesto::RicercaE(const QString& Frase, const QString& Riferimento)
{
    return Ricerca(Frase, Riferimento);
}

QString OggettoQuorelTesto::RicercaE(const QString& Frase, const QString& Riferimento, int& Errore)
{
    // A range that cannot be a reference is a wrong range, as the search reports one.
    if (!argomenti::Riferimento(Riferimento)) {
        Errore = static_cast<int>(RicercaErrore::Riferimento);
        return QString();
    }
    EsitoRicerca esito;
    const QString risultato = ConMotore(
        QString(), [&](TTesto& t) { return DaMotore(t.Ricerca(AlMotore(Frase), AlMotore(Riferimento), {}, esito)); });
    Errore = NumeroErrore(esito);
    return risultato;
}

// Chooses the engine in the same order as `ConMotore`, but without `Protetto` or a reply limit.
// The pointer leads into the engine itself, so callers use it at once and never keep it.
TFormato* OggettoQuorelTesto::Opzioni()
{
    if (proprio_)
        return &proprio_->Formato;
    if (!legato_) {
        Fallisce(TestoInterfaccia(30601));
        return nullptr;
    }
    return &contesto_.MotoreModificabile({}).Formato;
}

int OggettoQuorelTesto::LeggiOpzione(int vuoto, int (*leggi)(const TFormato&))
{
    const TFormato* f = Opzioni();
    // With no engine, `vuoto` is returned after the failure has been reported.
    return f ? leggi(*f) : vuoto;
}

void OggettoQuorelTesto::ScriviOpzione(void (*scrivi)(TFormato&, int), int valore)
{
    if (TFormato* f = Opzioni())
        scrivi(*f, valore);
}

bool OggettoQuorelTesto::Stile(TStile TFormato::*stile, std::uint8_t TStile::*flag)
{
    const TFormato* f = Opzioni();
    // `stile` picks the style group within the options (for example ParoleRicercate) and `flag`
    // picks its byte (for example Grassetto). Any non-zero byte reads as true; `SetStile` writes
    // only 1 or 0.
    return f && (f->*stile).*flag != 0;
}

void OggettoQuorelTesto::SetStile(TStile TFormato::*stile, std::uint8_t TStile::*flag, bool valore)
{
    if (TFormato* f = Opzioni())
        (f->*stile).*flag = valore ? 1 : 0;
}

// Integer options take the low byte through the option's setter; flags are on for any value
// but 0.
#define QUOREL_OPZIONE_INTERA(Membro, Campo)                                                                           \
    int OggettoQuorelTesto::Formato##Membro()                                                                          \
    {                                                                                                                  \
        return LeggiOpzione(0, [](const TFormato& f) { return static_cast<int>(f.Campo()); });                         \
    }                                                                                                                  \
    void OggettoQuorelTesto::SetFormato##Membro(int Value)                                                             \
    {                                                                                                                  \
        ScriviOpzione([](TFormato& f, int v) { f.Set##Campo(static_cast<std::uint8_t>(v & 0xFF)); }, Value);           \
    }
// The flag is normalised to 1 or 0 before it reaches the setter. On reading, any non-zero value
// counts as on.
#define QUOREL_OPZIONE_FLAG(Membro, Campo)                                                                             \
    bool OggettoQuorelTesto::Formato##Membro()                                                                         \
    {                                                                                                                  \
        return LeggiOpzione(0, [](const TFormato& f) { return static_cast<int>(f.Campo()); }) != 0;                    \
    }                                                                                                                  \
    void OggettoQuorelTesto::SetFormato##Membro(bool Value)                                                            \
    {                                                                                                                  \
        ScriviOpzione([](TFormato& f, int v) { f.Set##Campo(static_cast<std::uint8_t>(v)); }, Value ? 1 : 0);          \
    }
// Each property maps to one style group and one flag byte through the member pointers that `Stile`
// and `SetStile` take.
#define QUOREL_OPZIONE_STILE(Membro, Stile_, Flag)                                                                     \
    bool OggettoQuorelTesto::Formato##Membro()                                                                         \
    {                                                                                                                  \
        return Stile(&TFormato::Stile_, &TStile::Flag);                                                                \
    }                                                                                                                  \
    void OggettoQuorelTesto::SetFormato##Membro(bool Value)                                                            \
    {                                                                                                                  \
        SetStile(&TFormato::Stile_, &TStile::Flag, Value);                                                             \
    }

// `SetFormatoTesto(300)`, for example, stores 44.
QUOREL_OPZIONE_INTERA(Testo, Testo)
QUOREL_OPZIONE_INTERA(RifFormato, RifFormato)
QUOREL_OPZIONE_INTERA(RifPosto, RifPosto)
QUOREL_OPZIONE_INTERA(RifTipo, RifTipo)
QUOREL_OPZIONE_INTERA(Note, Note)
QUOREL_OPZIONE_FLAG(NomeAzione, NomeAzione)
QUOREL_OPZIONE_FLAG(ACapoFineRiga, ACapoFineRiga)
QUOREL_OPZIONE_FLAG(TitoliSezioni, TitoliSezioni)
QUOREL_OPZIONE_FLAG(RifApice, RifApice)
QUOREL_OPZIONE_FLAG(Contesto, Contesto)
QUOREL_OPZIONE_FLAG(MultipleVolte, MultipleVolte)
QUOREL_OPZIONE_STILE(ParoleRicercateG, ParoleRicercate, Grassetto)
QUOREL_OPZIONE_STILE(ParoleRicercateC, ParoleRicercate, Corsivo)
QUOREL_OPZIONE_STILE(ParoleRicercateS, ParoleRicercate, Sottolineato)
QUOREL_OPZIONE_STILE(ParoleSpecialiG, ParoleSpeciali, Grassetto)
QUOREL_OPZIONE_STILE(ParoleSpecialiC, ParoleSpeciali, Corsivo)
QUOREL_OPZIONE_STILE(ParoleSpecialiS, ParoleSpeciali, Sottolineato)
QUOREL_OPZIONE_STILE(RiferimentiG, Riferimenti, Grassetto)
QUOREL_OPZIONE_STILE(RiferimentiC, Riferimenti, Corsivo)
QUOREL_OPZIONE_STILE(RiferimentiS, Riferimenti, Sottolineato)

#undef QUOREL_OPZIONE_INTERA
#undef QUOREL_OPZIONE_FLAG
#undef QUOREL_OPZIONE_STILE

QString OggettoQuorelTesto::FormatoFontNome()
{
    const TFormato* f = Opzioni();
    // An empty string means there was no engine.
    return f ? DaMotore(f->GetFontNome()) : QString();
}

void OggettoQuorelTesto::SetFormatoFontNome(const QString& Value)
{
    if (TFormato* f = Opzioni())
        f->SetFontNome(AlMotore(Value));
}

int OggettoQuorelTesto::FormatoFontDimensione()
{
    return LeggiOpzione(0, [](const TFormato& f) { return static_cast<int>(f.FontDimensione()); });
}

void OggettoQuorelTesto::SetFormatoFontDimensione(int Value)
{
    // A size that `DimensioneFont` refuses leaves the option unchanged. The full int is passed on,
    // not just its low byte.
    if (!DimensioneFont(Value))
        return;
    ScriviOpzione([](TFormato& f, int v) { f.SetFontDimensione(v); }, Value);
}
