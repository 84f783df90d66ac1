// The interlinear window and the right-to-left pane on fixture translations.
#include "app/contesto.h"
#include "app/servizifinestre.h"
#include "app/testomotore.h"
#include "engine/ordinedestrasinistra.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/rtftextdocument.h"
#include "platform/ui/settings.h"
#include "platform/ui/visualorder.h"
#include "tests/support/fixturetraduzione.h"
#include "tests/support/motoremodificabile.h"
#include "tests/support/tempdir.h"
#include "views/visquorel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using testsupport::FixtureToken;
using testsupport::FixtureTranslation;

testsupport::FixtureVerse VersoDiParole(std::initializer_list<FixtureToken> parole)
{
    return {.tokens = parole};
}

class VisSpeciali : public ::testing::Test {
protected:
    void SetUp() override
    {
        // John 1:1 and 2:1 in Greek (a New Testament: no Genesis), and John 1:1-3 and 2:1-2 in a
        // translation with the codes of 1:1.
        FixtureTranslation greco{.language = "greco", .name = "Greco"};
        greco.books.resize(43);
        greco.books[42] = {
            {VersoDiParole({{"\x99n", " "}, {"\xA2rc\xCD", " "}, {"\xC3n", " "}, {"\xD0", " "}, {"l\xD2goj", "."}})},
            {VersoDiParole({{"kai", " "}, {"gamoj", "."}})}};
        testsupport::writeTranslation(dir / "datiGreco", greco);
        FixtureTranslation prova{.name = "Prova"};
        prova.books.resize(43);
        prova.books[42] = {
            testsupport::chapter({"In principio era il Verbo.", "Egli era in principio.", "Tutto fu fatto."}),
            testsupport::chapter({"Il terzo giorno.", "Fu invitato."})};
        prova.interlinear[1] = "\x01\x02\x03\x04\x05";
        testsupport::writeTranslation(dir / "datiProva", prova);
        // Genesis of two chapters, Exodus of one, whose references have no chapter.
        FixtureTranslation ebraico{.language = "ebraico", .name = "Ebraico"};
        const testsupport::FixtureChapter capitolo = {VersoDiParole({{"B:rEaciyt", " "}, {"B]r]a", "."}}),
                                                      VersoDiParole({{"w:h]a]reX", "."}})};
        ebraico.books = {{capitolo, capitolo}, {capitolo}};
        testsupport::writeTranslation(dir / "datiEbraico", ebraico);
        FixtureTranslation traslitterato{.language = "ebraico traslitterato", .name = "Traslitterato"};
        const testsupport::FixtureChapter latino = testsupport::chapter({"bereshit bara", "wehaarets"});
        traslitterato.books = {{latino, latino}, {latino}};
        testsupport::writeTranslation(dir / "datiTraslitterato", traslitterato);

        auto nota = std::make_unique<TNota>(std::filesystem::path());
        auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{dir.path()}, nota.get(), 0);
        QStringList nomi;
        for (int i = 1; i <= testo->nVersioni(); ++i)
            nomi << QString::fromLatin1(testo->VersioneNome(i).c_str());
        contesto.ImpostaMotore(std::move(nota), std::move(testo));
        contesto.ImpostaTraduzioni(nomi);
        ASSERT_TRUE(contesto.RendiCorrente(nomi.indexOf("Prova")));
    }

    int Indice(const char* nome) const { return contesto.Traduzioni().indexOf(nome); }

    testsupport::TempDir dir;
    platform::Settings impostazioni;
    ContestoApplicazione contesto{impostazioni};
};

}  // namespace

TEST_F(VisSpeciali, InterlinearShowsGreekWordsOverTheTranslationAndReadsBackTheirBytes)
{
    TfVisQuorel finestra(contesto, nullptr, Indice("Interlineare a Prova"));
    finestra.VaiA(43, 1, 1, true);
    const auto* testo = finestra.findChild<platform::RichTextView*>("reTesto");
    ASSERT_TRUE(testo);
    const QString prima = testo->document()->begin().text();
    EXPECT_TRUE(prima.startsWith(QString::fromUtf16(u"1 ἐν ἀρχῇ"))) << prima.toStdString();
    EXPECT_TRUE(testo->document()->begin().next().text().contains(QStringLiteral("principio")));
    EXPECT_TRUE(platform::documentBytes(*testo->document()).starts_with("1 \x99n \xA2rc\xCD"));
    EXPECT_EQ(testo->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_FALSE(finestra.findChild<platform::RichTextView*>("reDestra"));
}

// The Greek text lacks John 1:2-3 and 2:2: those verses show nothing of the Greek, neither the
// last verse before them nor anything else; the translation's words stay listed as unused.
TEST_F(VisSpeciali, InterlinearVersesTheGreekLacksShowNoNeighboursText)
{
    for (const char* nome : {"Interlineare a Prova", "Interlineare da Prova"}) {
        SCOPED_TRACE(nome);
        const bool grecoSopra = QString(nome).startsWith("Interlineare a ");
        TfVisQuorel finestra(contesto, nullptr, Indice(nome));
        finestra.VaiA(43, 1, 1, true);
        const auto* testo = finestra.findChild<platform::RichTextView*>("reTesto");
        ASSERT_TRUE(testo);
        // Two lines a verse, one empty line after each chapter.
        QStringList righe;
        for (QTextBlock b = testo->document()->begin(); b.isValid(); b = b.next())
            righe.append(b.text());
        ASSERT_GE(righe.size(), 11) << righe.join('\n').toStdString();
        // The letters of a line: no verse number, blank, "|" or the marks of a missing word.
        auto parole = [&righe](int riga) {
            QString resto = righe.value(riga);
            resto.remove(QRegularExpression("[0-9\\s|?*-]"));
            return resto;
        };
        const int greca = grecoSopra ? 0 : 1;
        EXPECT_FALSE(parole(0 + greca).isEmpty()) << "1:1";
        EXPECT_FALSE(parole(7 + greca).isEmpty()) << "2:1";
        EXPECT_TRUE(righe[9].startsWith("2")) << righe[9].toStdString();
        for (const int riga : {2, 4, 9}) {
            EXPECT_TRUE(parole(riga + greca).isEmpty()) << righe[riga + greca].toStdString();
            EXPECT_FALSE(parole(riga + 1 - greca).isEmpty()) << riga;
        }
    }
}

TEST_F(VisSpeciali, HebrewLinesStandRightAlignedInDisplayOrder)
{
    TfVisQuorel finestra(contesto, nullptr, Indice("Ebraico"));
    finestra.VaiA(1, 1, 2, true);
    const auto* destra = finestra.findChild<platform::RichTextView*>("reDestra");
    ASSERT_TRUE(destra);
    const QTextBlock intestazione = destra->document()->begin();
    EXPECT_EQ(intestazione.text(), QStringLiteral("Genesi 1:2"));
    const QTextBlock riga = intestazione.next();
    ASSERT_TRUE(riga.isValid());
    EXPECT_EQ(riga.blockFormat().layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(riga.blockFormat().alignment() & Qt::AlignRight);
    const QString testo = riga.text();
    ASSERT_TRUE(testo.startsWith(platform::kLeftToRightOverride));
    // The end of the verse first, the verse number last; letters with their points.
    EXPECT_TRUE(testo.contains(QString::fromUtf16(u"\u05D0\u05E8\u05B8\uFB31\u05B8"))) << testo.toStdString();
    const QString seconda = riga.next().text();
    EXPECT_TRUE(seconda.startsWith(platform::kLeftToRightOverride + QString::fromUtf16(u"\u05C3\u05E5")));
    EXPECT_TRUE(seconda.trimmed().endsWith(QStringLiteral(" 2"))) << seconda.toStdString();
}

// Every verse of the right-to-left pane shows its number alone at its right end, the first of a
// chapter as every other, in a book of one chapter too, whatever the reference punctuation; and
// in a transliterated text, whatever form the references take.
TEST_F(VisSpeciali, EveryVerseOfTheRightToLeftPaneShowsItsNumberAlone)
{
    TTesto& motore = MotoreModificabile(contesto);
    const int formaUtente = motore.Formato.RifFormato();
    for (const char* nome : {"Ebraico", "Traslitterato"}) {
        for (const int tipo : {qrlRifTipoDuePunti, qrlRifTipoVirgola, qrlRifTipoCitazione}) {
            for (const int forma : {qrlRifFormatoIntero, qrlRifFormatoAbbreviazione, qrlRifFormatoNessunoLibro}) {
                SCOPED_TRACE(std::string(nome) + ", punctuation " + std::to_string(tipo) + ", form " +
                             std::to_string(forma));
                motore.Formato.SetRifTipo(tipo);
                motore.Formato.SetRifFormato(forma);
                TfVisQuorel finestra(contesto, nullptr, Indice(nome));
                finestra.VaiA(1, 1, 2, true);
                const auto* destra = finestra.findChild<platform::RichTextView*>("reDestra");
                ASSERT_TRUE(destra);
                QStringList numeri;
                for (QTextBlock b = destra->document()->begin().next(); b.isValid(); b = b.next()) {
                    const QString riga = b.text().remove(platform::kLeftToRightOverride).trimmed();
                    if (riga.isEmpty())
                        continue;
                    const QString numero = riga.section(' ', -1);
                    numeri << numero;
                    // No other number, no book: the letters before it are the verse's own.
                    EXPECT_EQ(riga.count(QRegularExpression("[0-9]")), numero.size()) << riga.toStdString();
                    for (const int libro : {1, 2})
                        for (const std::string& parte : {motore.Abbreviazione(libro), motore.Libro(libro)})
                            EXPECT_FALSE(riga.contains(DaMotore(parte) + " ")) << riga.toStdString();
                }
                EXPECT_EQ(numeri, QStringList({"1", "2", "1", "2", "1", "2"}));
            }
        }
    }
    motore.Formato.SetRifTipo(qrlRifTipoDuePunti);
    motore.Formato.SetRifFormato(formaUtente);
}

// The right-to-left pane's lines carry no book and chapter: once it scrolls, the caption names the
// window alone rather than a verse it cannot tell.
TEST_F(VisSpeciali, TheRightToLeftPaneScrolledNamesNoVerse)
{
    TfVisQuorel finestra(contesto, nullptr, Indice("Ebraico"));
    finestra.VaiA(1, 1, 2, true);
    auto* destra = finestra.findChild<platform::RichTextView*>("reDestra");
    ASSERT_TRUE(destra);
    EXPECT_TRUE(finestra.windowTitle().startsWith("Ebraico (")) << finestra.windowTitle().toStdString();
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(destra, &giu);
    EXPECT_EQ(finestra.windowTitle(), "Ebraico");
}

// A double click in the right-to-left pane follows the link under it, as one in the text does.
TEST_F(VisSpeciali, ADoubleClickInTheRightToLeftPaneFollowsItsLink)
{
    struct Servizi : ServiziAssenti {
        void ApriTraduzione(int traduzione, int libro, int capitolo, int versetto) override
        {
            aperte.append(QString("%1 at %2 %3:%4").arg(traduzione).arg(libro).arg(capitolo).arg(versetto));
        }
        QStringList aperte;
    } servizi;
    contesto.ImpostaServizi(&servizi);
    TfVisQuorel finestra(contesto, nullptr, Indice("Ebraico"));
    finestra.VaiA(1, 1, 2, true);
    auto* destra = finestra.findChild<platform::RichTextView*>("reDestra");
    ASSERT_TRUE(destra);
    const QString collegamento = DaMotore(contesto.Testo().Libro(43)) + " 1:1";
    destra->loadRtf("{\\rtf1\\ansi{\\colortbl;\\red0\\green128\\blue0;}vedi \\ul\\cf1 " + AlMotore(collegamento) +
                    "\\cf0\\ul0 .\\par }");
    destra->setCaretPosition(static_cast<int>(destra->toPlainText().indexOf(collegamento)) + 2);
    const QPointF dove = destra->cursorRect().center();
    QMouseEvent doppio(QEvent::MouseButtonDblClick, dove, destra->viewport()->mapToGlobal(dove), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(destra->viewport(), &doppio);
    EXPECT_EQ(servizi.aperte, QStringList{QString("%1 at 43 1:1").arg(Indice("Prova"))});
    contesto.ImpostaServizi(nullptr);
}

// The right-to-left pane has the text's popup, and its search takes the word at the caret in
// reading order.
TEST_F(VisSpeciali, TheRightToLeftPanePopupSearchesTheWordInReadingOrder)
{
    TfVisQuorel finestra(contesto, nullptr, Indice("Ebraico"));
    finestra.resize(1400, 500);  // every verse on one line: no word is cut
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    finestra.VaiA(1, 1, 2, true);
    auto* destra = finestra.findChild<platform::RichTextView*>("reDestra");
    ASSERT_TRUE(destra);
    const int inizio = destra->document()->begin().next().position();
    ASSERT_GT(inizio, 0);
    std::set<std::string> cercate;
    for (int i = inizio; i < destra->document()->characterCount() - 1; ++i) {
        destra->setCaretPosition(i);
        QTimer::singleShot(0, [&cercate] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            EXPECT_EQ(menu->objectName(), "pmSfog");
            if (auto* voce = menu->findChild<QAction*>("pmRicVocaro"); voce && !voce->text().isEmpty())
                cercate.insert(AlMotore(voce->text()));
            menu->close();
        });
        const QPoint dove = destra->cursorRect().center();
        QContextMenuEvent clic(QContextMenuEvent::Mouse, dove, destra->viewport()->mapToGlobal(dove));
        QCoreApplication::sendEvent(destra->viewport(), &clic);
    }
    EXPECT_TRUE(cercate.count("w:h]a]reX")) << cercate.size();
    // Nothing in display order: the letters of the verse's word reversed.
    for (const std::string& parola : cercate)
        EXPECT_EQ(parola.find("Xr"), std::string::npos) << parola;
}
