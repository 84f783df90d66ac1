#pragma once

#include "app/finstandard.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <utility>

class ContestoApplicazione;
class QPushButton;

// The tool window in which the user manages whole note collections: new, copy, rename, combine,
// one document, one file per note, delete. One at a time in the MDI area.
class TfCollezioni : public TfFinStandard {
    Q_OBJECT

public:
    explicit TfCollezioni(ContestoApplicazione& contesto, QWidget* owner = nullptr);

    // Asks for a collection's name: typed, or chosen from the collections that can be managed.
    // "" when the user closed the box or chose nothing.
    QString GetTitoloCollezione(int messaggio, bool daLista);
    // Places and creates an empty collection, which becomes the default; false after a message.
    bool CreaNuovaCollezione(const QString& nome);

    void pulNuovaCClick();
    void pulCopCClick();
    void pulRinCClick();
    void pulCombCClick();
    void pulCreaDocClick();
    void pulCreaFileClick();
    void pulCancCClick();

private:
    QStringList Nomi() const;
    void AbilitaPulsanti();
    // A name the collection files can hold; false after a message.
    bool NomeAccettabile(const QString& nome);
    // Whether a window of the program shows or edits the collection: its browse window, its note
    // picker, its pictures, its notes in the editor.
    bool InUso(const QString& nome) const;
    // True when no window holds the collection; false after saying which one to close.
    bool Libera(const QString& nome) const;
    // The folder made for a new collection: it goes again when the command leaves it empty (the
    // collection was not made), whatever ended the command.
    class CartellaNuova {
    public:
        CartellaNuova() = default;
        explicit CartellaNuova(std::filesystem::path cartella) : cartella_(std::move(cartella)) { }
        CartellaNuova(CartellaNuova&& altra) noexcept : cartella_(std::exchange(altra.cartella_, {})) { }
        CartellaNuova& operator=(CartellaNuova&&) = delete;
        ~CartellaNuova();

    private:
        std::filesystem::path cartella_;
    };
    struct Posto {
        std::filesystem::path base;  // the collection's folder and name, without extension
        CartellaNuova cartella;
    };
    // Where a collection of that name goes: the one already there (after the user agreed to
    // replace it), or a new folder of its own in the user's data folder. None when the user said
    // No or the folder cannot be made.
    std::optional<Posto> Destinazione(const QString& nome);
    void CopiaORinomina(bool rinomina);
    // Makes the collection `nome` known and the default after a copy, rename or combine.
    void Nuova(const QString& nome);

    ContestoApplicazione& contesto_;
    QPushButton* pulNuovaC;
    QPushButton* pulCopC;
    QPushButton* pulRinC;
    QPushButton* pulCombC;
    QPushButton* pulCreaDoc;
    QPushButton* pulCreaFile;
    QPushButton* pulCancC;
};

// Brings the open collections manager to the front, or opens one.
TfCollezioni& ApriCollezioni(ContestoApplicazione& contesto);
// Connects the command that opens the collections manager.
void CollegaCollezioni(ContestoApplicazione& contesto);
