#pragma once

#include <QString>

#include <string>

class QWidget;

// What windows ask of the main window: the shell implements it, windows reach it through the
// application context.
class ServiziFinestre {
public:
    virtual ~ServiziFinestre() = default;

    // Shows an RTF document (the engine's bytes) in the results window under `titolo`.
    virtual void MostraRisultati(const QString& titolo, std::string rtf) = 0;
    // Opens the note `chiave` of the collection named `collezione` in the editor.
    virtual void ApriNota(const QString& collezione, const QString& chiave) = 0;
    // Runs a search expression on translation `traduzione` as the navigation bar does: the hits
    // fill its list and the active browse window goes to the first.
    virtual void CercaEspressione(const QString& espressione, int traduzione) = 0;
    // Lists the passages of the reference `brano`, read in translation `traduzione`, in the
    // navigation bar's hit list, the first one chosen; no window moves.
    virtual void ElencaBrani(const QString& brano, int traduzione) = 0;
    // Opens a new browse window of translation `traduzione` at the verse (book number, chapter,
    // verse).
    virtual void ApriTraduzione(int traduzione, int libro, int capitolo, int versetto) = 0;
    // Shows the verses of the reference `riferimento` in the results window, in every translation
    // marked for it, as the Show tool does; false, with no message, when none has them.
    virtual bool MostraVersetti(const QString& riferimento) = 0;
    // Shows a picture file in the picture window; false when it cannot be shown.
    virtual bool ApriImmagine(const QString& file) = 0;
    // The collection of hypertext notes; "" for none.
    virtual QString NomeCollezioneIpertesto() const = 0;
    // The folder the save dialogs start in (for a script, the program's script folder), and the
    // folder a document was last saved in.
    virtual QString CartellaSalvare(bool script) const = 0;
    virtual void CambiaCartellaSalvare(const QString& cartella) = 0;
    // The options dialog on its example page, for the Format buttons of the search tools; a
    // program without the dialog shows nothing.
    virtual void ApriOpzioniFormato() { }
    // Opens the help on the topic of a window's help context (the number each window declares);
    // the contents for a context without a topic of its own.
    virtual void MostraGuida(int contestoGuida) { (void)contestoGuida; }
};

// Services that ask and get nothing: the context's own until the shell gives its, and the base of
// test services that answer only what a test looks at.
class ServiziAssenti : public ServiziFinestre {
public:
    void MostraRisultati(const QString&, std::string) override { }
    void ApriNota(const QString&, const QString&) override { }
    void CercaEspressione(const QString&, int) override { }
    void ElencaBrani(const QString&, int) override { }
    void ApriTraduzione(int, int, int, int) override { }
    bool MostraVersetti(const QString&) override { return false; }
    bool ApriImmagine(const QString&) override { return false; }
    QString NomeCollezioneIpertesto() const override { return {}; }
    QString CartellaSalvare(bool) const override { return {}; }
    void CambiaCartellaSalvare(const QString&) override { }
};
