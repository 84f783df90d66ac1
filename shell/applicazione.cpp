#include "shell/applicazione.h"

#include "engine/rtfstream.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/testoeccezione.h"
#include "platform/ui/testointerfaccia.h"
#include "shell/titoloapplicazione.h"

#include <QIcon>

#include <exception>

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("Quorel");
    setOrganizationName("Quorel");
    // No name of Qt's own after the window titles: they are the program's texts.
    setApplicationDisplayName("");
    // The toolbar pictures come from the desktop's icon theme, else from the common one.
    QIcon::setFallbackThemeName("Adwaita");
    // The program's picture, which every window without one of its own shows in its title bar.
    setWindowIcon(QIcon::fromTheme("accessories-dictionary"));
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento)
{
    try {
        return QApplication::notify(destinatario, evento);
    } catch (...) {
        MostraEccezione();
    }
    return false;
}

void Applicazione::MostraEccezione()
{
    QString testo;
    try {
        throw;
    } catch (const ERisorseEsaurite&) {
        // The builder's own message is the one scripts are given, in the original's words; the
        // user is told in the interface's language.
        testo = TestoInterfaccia(30331);
    } catch (const std::exception& e) {
        testo = TestoEccezione(e);
    } catch (...) {
        testo = "Unknown exception.";
    }
    platform::showMessage({testo, TitoloApplicazione(), platform::MessageIcon::Error});
}
