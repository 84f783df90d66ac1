/*
 * Checks that after CaricaTraduzioniQt switches the interface language, Qt's own non-native file
 * dialog shows a file's date and size the way that language's QLocale writes them. One file of
 * known size and modification time is written into a temporary folder. For each of five languages
 * the test loads the translations, opens the dialog in detail view on that folder, and compares
 * the first row's cells with what QLocale of that language produces.
 */
#include "shell/traduzioniqt.h"
#include "tests/support/tempdir.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

// Dates and sizes in Qt's file dialogs follow the interface language, as numbers do elsewhere,
// whatever the system's locale (here C): "17/12/24", not "17 Dec 2024".
TEST(LocaleInterfaccia, TheFileDialogsWriteDatesAndSizesInTheInterfaceLanguage)
{
    testsupport::TempDir cartella;
    const QString percorso = QString::fromStdString((cartella / "prova.txt").string());
    const QDateTime quando(QDate(2024, 12, 17), QTime(10, 30));
    {
        QFile file(percorso);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'a'));
        file.flush();
        // The flush comes first so that no buffered bytes are written after this point, which
        // would move the modification time away from the one set here.
        ASSERT_TRUE(file.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    for (const char* lingua : {"it", "fr", "ro", "es", "en"}) {
        SCOPED_TRACE(lingua);
        CaricaTraduzioniQt(lingua);
        const QLocale atteso(lingua);
        // Checks that loading the translations also changed the default QLocale: 1234.5 must come
        // out exactly as the chosen language writes it.
        EXPECT_EQ(QLocale().toString(1234.5), atteso.toString(1234.5));

        QFileDialog dialogo(nullptr, {}, QString::fromStdString(cartella.path().string()));
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        dialogo.setViewMode(QFileDialog::Detail);
        dialogo.show();
        const auto* vista = dialogo.findChild<QTreeView*>("treeView");
        ASSERT_NE(vista, nullptr);
        const QAbstractItemModel* modello = vista->model();
        QModelIndex riga;
        // The dialog reads the folder in a thread of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // The folder may still be empty or half read, so an invalid index is kept until a
            // first row exists.
            riga = modello->rowCount(vista->rootIndex()) > 0 ? modello->index(0, 0, vista->rootIndex()) : QModelIndex();
            // Waits for the date in column 3 too, since the row can appear before its details are
            // filled; column 1, the size, is checked only afterwards.
            return riga.isValid() && !riga.siblingAtColumn(3).data().toString().isEmpty();
        }));
        EXPECT_EQ(riga.data().toString(), "prova.txt");
        EXPECT_EQ(riga.siblingAtColumn(3).data().toString(), atteso.toString(quando, QLocale::ShortFormat));
        EXPECT_EQ(riga.siblingAtColumn(1).data().toString(), atteso.formattedDataSize(2048));
    }
    // Puts English back so the tests that run after this one in the same process do not inherit
    // the last language of the loop.
    CaricaTraduzioniQt("en");
}
