// The options dialog's commands and what it asks of the main window.
#include "app/menu.h"
#include "shell/principale.h"

#include "app/comandi.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/opzioni.h"
#include "shell/sceltalingua.h"
#include "shell/traduzioniqt.h"

#include <QAction>
#include <QDir>

void TfPrincipale::CollegaOpzioni()
{
    contesto_->Comandi().Collega(comandi::ViewOptions1, [this] { ApriOpzioni(*this, 1); });
}

void TfPrincipale::ApriOpzioniFormato()
{
    ApriOpzioni(*this, 2);
}

bool TfPrincipale::CambiaLingua(const QString& file)
{
    const QDir cartella(DirProgramma + "lang");
    QString reale;
    for (const QString& trovato : cartella.entryList({"qrlint*.txt"}, QDir::Files))
        if (trovato.compare(file, Qt::CaseInsensitive) == 0)
            reale = trovato;
    platform::InterfaceTexts nuovi;
    // A language file that cannot be read leaves the old texts in use, and the old name stored.
    if (reale.isEmpty() || !nuovi.load(cartella.filePath(reale)))
        return false;
    testi_ = nuovi;
    ImpostaLinguaInterfaccia(&testi_);
    CaricaTraduzioniQt(file.mid(6, 2).toLower());
    LinguaDLL = file;
    LinguaDLLScelta = file;
    if (const qsizetype lingua = FileLinguaNoti().indexOf(file); lingua >= 0)
        Lingua = static_cast<int>(lingua);
    ImpostaTestiInterfaccia();
    // The export submenu borrows its command's caption.
    Voce(menu::FileEsportaQuorel1)->setText(Voce(comandi::FileExportBible1)->text());
    return true;
}
