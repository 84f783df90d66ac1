// The browse, search and editor windows show icons of their own in their title bars, not the
// toolkit's logo that a window without an icon gets.
#include "app/contesto.h"
#include "shell/principale.h"
#include "tests/views/programmaprova.h"

#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The title-bar icon of the MDI window whose widget has `nome` (its class name when unnamed).
QIcon IconaDi(const TfPrincipale& p, const QString& nome)
{
    for (const QMdiSubWindow* finestra : p.findChild<QMdiArea*>("ClientMDI")->subWindowList()) {
        const QWidget* dentro = finestra->widget();
        if (dentro && (dentro->objectName() == nome || QString(dentro->metaObject()->className()) == nome))
            return finestra->windowIcon();
    }
    ADD_FAILURE() << "no window " << nome.toStdString();
    return {};
}

TEST(IconeFinestre, BrowseSearchAndEditorWindowsShowIconsOfTheirOwn)
{
    // The offscreen platform knows no icon theme: look where the desktop keeps them.
    QIcon::setThemeSearchPaths(
        QIcon::themeSearchPaths() +
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor")
        QIcon::setThemeName("Adwaita");
    for (const char* nome : {"accessories-dictionary", "system-search", "accessories-text-editor"})
        if (!QIcon::hasThemeIcon(nome))
            GTEST_SKIP() << "no icon theme with " << nome;
    ProgrammaProva programma;
    TfPrincipale& p = programma.Avvia();
    ASSERT_TRUE(AspettaMostra(*programma.Attiva()));
    RegistroComandi& comandi = p.Contesto().Comandi();
    ASSERT_TRUE(comandi.Esegui("ToolsSearch1"));
    ASSERT_TRUE(comandi.Esegui("FileNew1"));
    Aspetta([] { return false; }, 100);
    for (const char* finestra : {"TfVisQuorel", "Ricercare", "TfEditor"}) {
        SCOPED_TRACE(finestra);
        const QIcon icona = IconaDi(p, finestra);
        EXPECT_FALSE(icona.isNull());
        EXPECT_NE(icona.cacheKey(), QApplication::windowIcon().cacheKey());
    }
}

}  // namespace
