#pragma once

#include "automation/objects/oggettoautomazione.h"

#include <cstdint>
#include <memory>

class TFormato;
class TStile;
class TTesto;

// The text engine for another program or a script: translations, book names, references, the
// word and root lexicon, passages, searches and the output options. The object works either on an
// engine of its own (Crea) or, bound by the script host, on the program's engine; there the
// translation and output options it sets are the program's and hold for the user's windows too.
// Unbound, every member that needs an engine fails.
class OggettoQuorelTesto : public OggettoAutomazione {
    Q_OBJECT
    Q_CLASSINFO("ProgId", "Quorel.QuorelTesto")
    Q_PROPERTY(int Lingua READ Lingua WRITE SetLingua)
    Q_PROPERTY(QString VersioneAbbreviazione READ VersioneAbbreviazione)
    Q_PROPERTY(int VersioneLingua READ VersioneLingua)
    Q_PROPERTY(int nLibri READ nLibri)
    Q_PROPERTY(int nParole READ nParole)
    Q_PROPERTY(int nRadici READ nRadici)
    Q_PROPERTY(bool FormatoNomeAzione READ FormatoNomeAzione WRITE SetFormatoNomeAzione)
    Q_PROPERTY(int FormatoTesto READ FormatoTesto WRITE SetFormatoTesto)
    Q_PROPERTY(bool FormatoACapoFineRiga READ FormatoACapoFineRiga WRITE SetFormatoACapoFineRiga)
    Q_PROPERTY(bool FormatoTitoliSezioni READ FormatoTitoliSezioni WRITE SetFormatoTitoliSezioni)
    Q_PROPERTY(int FormatoRifFormato READ FormatoRifFormato WRITE SetFormatoRifFormato)
    Q_PROPERTY(int FormatoRifPosto READ FormatoRifPosto WRITE SetFormatoRifPosto)
    Q_PROPERTY(int FormatoRifTipo READ FormatoRifTipo WRITE SetFormatoRifTipo)
    Q_PROPERTY(bool FormatoRifApice READ FormatoRifApice WRITE SetFormatoRifApice)
    Q_PROPERTY(int FormatoNote READ FormatoNote WRITE SetFormatoNote)
    Q_PROPERTY(bool FormatoContesto READ FormatoContesto WRITE SetFormatoContesto)
    Q_PROPERTY(bool FormatoMultipleVolte READ FormatoMultipleVolte WRITE SetFormatoMultipleVolte)
    Q_PROPERTY(QString FormatoFontNome READ FormatoFontNome WRITE SetFormatoFontNome)
    Q_PROPERTY(int FormatoFontDimensione READ FormatoFontDimensione WRITE SetFormatoFontDimensione)
    Q_PROPERTY(bool FormatoParoleRicercateG READ FormatoParoleRicercateG WRITE SetFormatoParoleRicercateG)
    Q_PROPERTY(bool FormatoParoleRicercateC READ FormatoParoleRicercateC WRITE SetFormatoParoleRicercateC)
    Q_PROPERTY(bool FormatoParoleRicercateS READ FormatoParoleRicercateS WRITE SetFormatoParoleRicercateS)
    Q_PROPERTY(bool FormatoParoleSpecialiG READ FormatoParoleSpecialiG WRITE SetFormatoParoleSpecialiG)
    Q_PROPERTY(bool FormatoParoleSpecialiC READ FormatoParoleSpecialiC WRITE SetFormatoParoleSpecialiC)
    Q_PROPERTY(bool FormatoParoleSpecialiS READ FormatoParoleSpecialiS WRITE SetFormatoParoleSpecialiS)
    Q_PROPERTY(bool FormatoRiferimentiG READ FormatoRiferimentiG WRITE SetFormatoRiferimentiG)
    Q_PROPERTY(bool FormatoRiferimentiC READ FormatoRiferimentiC WRITE SetFormatoRiferimentiC)
    Q_PROPERTY(bool FormatoRiferimentiS READ FormatoRiferimentiS WRITE SetFormatoRiferimentiS)

public:
    explicit OggettoQuorelTesto(ContestoApplicazione& contesto, QObject* parent = nullptr);
    ~OggettoQuorelTesto() override;

    // The script host's binding: the program's own engine, so that what a script sets (the output
    // options, the current translation) holds for the user's windows too. An engine of the
    // object's own goes.
    void LegaMotoreProgramma();

    // --- Engine ---
    // An engine of the object's own on the program's folders, book names in the low byte of
    // `Lingua`; true when it found translations, the first of which is then current.
    Q_INVOKABLE bool Crea(int Lingua = 0);
    // Frees an engine of the object's own; the program's engine is only let go.
    Q_INVOKABLE void Distruggi();

    // --- Translations ---
    Q_INVOKABLE bool CambiaVersione(const QString& Nome, const QString& Coll = QString());
    Q_INVOKABLE int nVersioni();
    Q_INVOKABLE int VersioneAttuale();
    Q_INVOKABLE QString VersioneNome(int n);
    QString VersioneAbbreviazione();
    // 255 (unknown) reads -1.
    int VersioneLingua();

    // --- Books ---
    int Lingua();
    void SetLingua(int Lingua);
    int nLibri();
    Q_INVOKABLE int nCapitoli(int Libro);
    Q_INVOKABLE int nVersetti(int Libro, int Capitolo);
    Q_INVOKABLE QString Libro(int i);
    Q_INVOKABLE void SetLibro(int i, const QString& Value);
    Q_INVOKABLE QString Abbreviazione(int i);
    Q_INVOKABLE void SetAbbreviazione(int i, const QString& Value);
    Q_INVOKABLE QString AbbreviazioniRiconosciute(int i);
    Q_INVOKABLE void SetAbbreviazioniRiconosciute(int i, const QString& Value);
    // The first recognised abbreviation of the book.
    Q_INVOKABLE QString LibroAbbreviazione(int Libro);

    // --- References: coded ones cross as one character per byte ---
    Q_INVOKABLE QString ConverteRiferimento(const QString& Riferimento);
    Q_INVOKABLE int Versetto(const QString& Riferimento);
    Q_INVOKABLE QString FormattaRiferimento(const QString& Riferimento, int Libro = 1);
    Q_INVOKABLE QString TrovaVersetto(int n);

    // --- Words and roots ---
    int nParole();
    int nRadici();
    Q_INVOKABLE int nVolteVocaro(int Vocaro);
    Q_INVOKABLE QString RadiceDiVocaro(const QString& Vocaro);
    Q_INVOKABLE QString ParoleDiRadice(const QString& Radice);
    Q_INVOKABLE int TrovaVocaro(const QString& Vocaro);
    Q_INVOKABLE int TrovaRadice(const QString& Radice);
    Q_INVOKABLE QString Vocaro(int n);
    Q_INVOKABLE QString Radice(int n);

    // --- Passages and searches ---
    Q_INVOKABLE QString Brano(const QString& Riferimento);
    Q_INVOKABLE QString RicercaVocaro(int n, const QString& Riferimento);
    Q_INVOKABLE QString Ricerca(const QString& Frase, const QString& Riferimento);
    // The search and its status (a RicercaErrore value) in `Errore`.
    Q_INVOKABLE QString RicercaE(const QString& Frase, const QString& Riferimento, int& Errore);
    // For scripts, which cannot receive the status: the document only.
    Q_INVOKABLE QString RicercaE(const QString& Frase, const QString& Riferimento);

    // --- Output options ---
    bool FormatoNomeAzione();
    void SetFormatoNomeAzione(bool Value);
    int FormatoTesto();
    void SetFormatoTesto(int Value);
    bool FormatoACapoFineRiga();
    void SetFormatoACapoFineRiga(bool Value);
    bool FormatoTitoliSezioni();
    void SetFormatoTitoliSezioni(bool Value);
    int FormatoRifFormato();
    void SetFormatoRifFormato(int Value);
    int FormatoRifPosto();
    void SetFormatoRifPosto(int Value);
    int FormatoRifTipo();
    void SetFormatoRifTipo(int Value);
    bool FormatoRifApice();
    void SetFormatoRifApice(bool Value);
    int FormatoNote();
    void SetFormatoNote(int Value);
    bool FormatoContesto();
    void SetFormatoContesto(bool Value);
    bool FormatoMultipleVolte();
    void SetFormatoMultipleVolte(bool Value);
    QString FormatoFontNome();
    void SetFormatoFontNome(const QString& Value);
    int FormatoFontDimensione();
    void SetFormatoFontDimensione(int Value);
    bool FormatoParoleRicercateG();
    void SetFormatoParoleRicercateG(bool Value);
    bool FormatoParoleRicercateC();
    void SetFormatoParoleRicercateC(bool Value);
    bool FormatoParoleRicercateS();
    void SetFormatoParoleRicercateS(bool Value);
    bool FormatoParoleSpecialiG();
    void SetFormatoParoleSpecialiG(bool Value);
    bool FormatoParoleSpecialiC();
    void SetFormatoParoleSpecialiC(bool Value);
    bool FormatoParoleSpecialiS();
    void SetFormatoParoleSpecialiS(bool Value);
    bool FormatoRiferimentiG();
    void SetFormatoRiferimentiG(bool Value);
    bool FormatoRiferimentiC();
    void SetFormatoRiferimentiC(bool Value);
    bool FormatoRiferimentiS();
    void SetFormatoRiferimentiS(bool Value);

signals:
    // Crea made an engine of the object's own: a program started only to serve may hide.
    void MotoreCreato();

private:
    // Runs `azione` on the engine of the call; `vuoto` when there is none (reported).
    template <class R, class F>
    R ConMotore(R vuoto, F&& azione);
    // The options of the object's engine; nullptr after reporting that there is none.
    TFormato* Opzioni();
    int LeggiOpzione(int vuoto, int (*leggi)(const TFormato&));
    void ScriviOpzione(void (*scrivi)(TFormato&, int), int valore);
    bool Stile(TStile TFormato::*stile, std::uint8_t TStile::*flag);
    void SetStile(TStile TFormato::*stile, std::uint8_t TStile::*flag, bool valore);

    std::unique_ptr<TTesto> proprio_;
    // Bound to the program's engine.
    bool legato_ = false;
};
