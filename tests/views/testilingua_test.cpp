// Every interface text the windows ask for must be in every language file the program ships, or a
// control shows no caption.
#include "app/finstandard.h"
#include "app/progresso.h"
#include "engine/rapportoimportazione.h"
#include "shell/principale.h"
#include "tests/views/programmaprova.h"
#include "views/vis.h"

#include "platform/ui/settings.h"
#include "tests/views/filelingua.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const std::filesystem::path kSorgenti = QUOREL_INSTALL_DIR;

// The texts of a language file by number.
QHash<int, QString> TestiDelFile(const std::filesystem::path& file)
{
    QFile f(QString::fromStdString(file.string()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    QHash<int, QString> testi;
    static const QRegularExpression riga("^(\\d+)\t(.*)$");
    for (const QString& testo : QString::fromUtf8(f.readAll()).split('\n'))
        if (const auto m = riga.match(testo); m.hasMatch())
            testi.insert(m.captured(1).toInt(), m.captured(2));
    return testi;
}

void ControllaNumeri(const QSet<int>& usati, const char* origine)
{
    for (const char* lingua : kFileLingua) {
        const QHash<int, QString> presenti = TestiDelFile(kSorgenti / "lang" / lingua);
        for (int n : usati)
            EXPECT_TRUE(presenti.contains(n)) << lingua << " lacks text " << n << " (" << origine << ")";
    }
}

// Numbers written as literals in the calls of TestoInterfaccia, also inside a choice such as
// "a ? 994 : 992", in every source of the windows: message texts included.
TEST(TestiLingua, EveryLiteralNumberOfTheSourcesIsInBothFiles)
{
    QSet<int> usati;
    static const QRegularExpression chiamata("TestoInterfaccia\\(([^()]*)\\)");
    static const QRegularExpression numero("\\b(\\d+)\\b");
    for (const char* cartella :
         {"shell", "views", "app", "editor", "importexport", "automation", "platform/ui", "noteviews"})
        for (const auto& voce : std::filesystem::recursive_directory_iterator(kSorgenti / cartella)) {
            if (!voce.is_regular_file())
                continue;
            std::ifstream file(voce.path());
            const QString testo = QString::fromStdString({std::istreambuf_iterator<char>(file), {}});
            for (auto c = chiamata.globalMatch(testo); c.hasNext();)
                for (auto n = numero.globalMatch(c.next().captured(1)); n.hasNext();)
                    usati.insert(n.next().captured(1).toInt());
        }
    ASSERT_FALSE(usati.isEmpty());
    ControllaNumeri(usati, "sources");
}

// The engine names the texts of an import's report, which the window words: each of them too.
TEST(TestiLingua, EveryTextOfTheImportReportIsInEveryFile)
{
    std::ifstream file(kSorgenti / "engine" / "rapportoimportazione.h");
    const QString testo = QString::fromStdString({std::istreambuf_iterator<char>(file), {}});
    const qsizetype inizio = testo.indexOf("namespace TestoRapporto {");
    ASSERT_GE(inizio, 0);
    const QString elenco = testo.mid(inizio, testo.indexOf("}  // namespace TestoRapporto", inizio) - inizio);
    QSet<int> usati;
    static const QRegularExpression costante("constexpr int \\w+ = (\\d+);");
    for (auto c = costante.globalMatch(elenco); c.hasNext();)
        usati.insert(c.next().captured(1).toInt());
    ASSERT_TRUE(usati.contains(TestoRapporto::OsisFuoriOrdine));
    ControllaNumeri(usati, "import report");
}

// The windows started on a language file where text n reads "T<n>:" (short hints "S<n>:|"; the
// colon is there for the captions whose last letter is cut): every number that shows in a caption,
// hint or title is one the windows use, however the code reaches it.
TEST(TestiLingua, EveryNumberTheWindowsShowIsInBothFiles)
{
    ProgrammaProva programma;
    {
        std::ofstream lingua(programma.Cartella() / "lang" / "qrlinten.txt", std::ios::binary | std::ios::trunc);
        for (int n = 1; n <= 39999; ++n) {
            const bool breve = (n >= 910 && n <= 969) || n == 9231;
            lingua << n << '\t' << (breve ? "S" : "T") << n << (breve ? ":|" : ":") << '\n';
        }
    }
    TfPrincipale& principale = programma.Avvia();
    ASSERT_EQ(programma.Finestre().size(), 1);
    ASSERT_TRUE(AspettaMostra(*programma.Finestre().front()));
    TfFinStandard dialogo(nullptr, principale.Contesto().Schemi());

    QStringList testi;
    auto raccogli = [&testi](QObject& radice) {
        QList<QObject*> oggetti = radice.findChildren<QObject*>();
        oggetti.append(&radice);
        for (QObject* o : oggetti) {
            if (auto* w = qobject_cast<QWidget*>(o))
                testi << w->windowTitle() << w->toolTip() << w->statusTip();
            if (auto* b = qobject_cast<QAbstractButton*>(o))
                testi << b->text();
            if (auto* l = qobject_cast<QLabel*>(o))
                testi << l->text();
            if (auto* a = qobject_cast<QAction*>(o))
                testi << a->text() << a->toolTip() << a->statusTip();
        }
    };
    raccogli(principale);
    raccogli(dialogo);

    QSet<int> usati;
    static const QRegularExpression numero("[TS](\\d+)");
    for (const QString& t : testi)
        for (auto n = numero.globalMatch(t); n.hasNext();)
            usati.insert(n.next().captured(1).toInt());
    ASSERT_TRUE(usati.contains(7040));  // the browse window's own controls were seen
    ASSERT_TRUE(usati.contains(9250));  // and the progress window's
    ControllaNumeri(usati, "windows");
}

// Alt and a letter reach one item only when no other item of its menu has the same letter.
TEST(TestiLingua, NoTwoItemsOfAMenuShareTheirAccessKey)
{
    for (const char* lingua : kFileLingua) {
        ProgrammaProva programma;
        programma.ConGuida();
        programma.InLingua(lingua);
        TfPrincipale& principale = programma.Avvia();
        ASSERT_EQ(principale.LinguaDLL, lingua);
        ASSERT_TRUE(principale.Voce("HelpHelp1")->isVisible()) << "every item of the Help menu is checked too";
        for (const QMenu* menu : principale.findChildren<QMenu*>()) {
            // The window menu of a sub-window is Qt's own, in Qt's translation.
            if (qobject_cast<const QMdiSubWindow*>(menu->parent()))
                continue;
            QHash<QChar, QString> tasti;
            for (const QAction* voce : menu->actions()) {
                if (!voce->isVisible() || voce->isSeparator())
                    continue;
                const QString testo = voce->text().section('\t', 0, 0).replace("&&", "");
                const qsizetype e = testo.indexOf('&');
                if (e < 0 || e + 1 >= testo.size())
                    continue;
                const QChar tasto = testo[e + 1].toLower();
                EXPECT_FALSE(tasti.contains(tasto))
                    << lingua << " " << menu->objectName().toStdString() << ": \"" << tasti.value(tasto).toStdString()
                    << "\" and \"" << testo.toStdString() << "\"";
                tasti.insert(tasto, testo);
            }
        }
    }
}

// A shortcut the program writes beside an item's caption reads as Qt writes the shortcuts of the
// other items, in the key names of the interface language ("Control+X" in Spanish): after a change
// of language too.
TEST(TestiLingua, EveryShortcutBesideACaptionReadsAsQtWritesShortcuts)
{
    ProgrammaProva programma;
    for (const char* lingua : kFileLingua)
        programma.InLingua(lingua);
    {
        platform::Settings registro;
        registro.writeString("Interfaccia", "LinguaDLL", "qrlinten.txt");
        registro.sync();
    }
    TfPrincipale& principale = programma.Avvia();
    int scritte = 0;
    for (const char* lingua : kFileLingua) {
        ASSERT_TRUE(principale.CambiaLingua(lingua)) << lingua;
        for (const QMenu* menu : principale.findChildren<QMenu*>())
            for (const QAction* voce : menu->actions()) {
                const QString tasti = voce->text().section('\t', 1);
                if (tasti.isEmpty())
                    continue;
                ++scritte;
                const QKeySequence letti = QKeySequence::fromString(tasti, QKeySequence::NativeText);
                EXPECT_EQ(letti.toString(QKeySequence::NativeText).toStdString(), tasti.toStdString())
                    << lingua << " " << voce->objectName().toStdString();
            }
    }
    EXPECT_GE(scritte, 3 * std::size(kFileLingua));
}

// Every language has every text of the Italian file, with the same places for the values the
// program puts in (%s, %1 ...) and the same short|long shape of hints.
TEST(TestiLingua, EveryLanguageHasEveryTextWithItsPlaces)
{
    static const QRegularExpression posto("%(s|\\d)");
    auto posti = [](const QString& testo) {
        QStringList trovati;
        for (auto m = posto.globalMatch(testo); m.hasNext();)
            trovati << m.next().captured(0);
        trovati.sort();
        return trovati;
    };
    const QHash<int, QString> italiano = TestiDelFile(kSorgenti / "lang" / "qrlintit.txt");
    ASSERT_GT(italiano.size(), 500);
    for (const char* lingua : kFileLingua) {
        const QHash<int, QString> testi = TestiDelFile(kSorgenti / "lang" / lingua);
        EXPECT_EQ(testi.size(), italiano.size()) << lingua;
        for (auto i = italiano.cbegin(); i != italiano.cend(); ++i) {
            const QString testo = testi.value(i.key());
            EXPECT_FALSE(testo.isEmpty() && !i.value().isEmpty()) << lingua << " lacks text " << i.key();
            EXPECT_EQ(posti(testo), posti(i.value())) << lingua << " text " << i.key();
            EXPECT_EQ(testo.count('|'), i.value().count('|')) << lingua << " text " << i.key();
        }
    }
}

}  // namespace

// Started in English and turned to Italian, no command shows an English hint that its Italian
// text replaces.
TEST(TestiLingua, TurnedToItalianNoCommandShowsAnEnglishHint)
{
    const QHash<int, QString> inglese = TestiDelFile(kSorgenti / "lang" / "qrlinten.txt");
    const QHash<int, QString> italiano = TestiDelFile(kSorgenti / "lang" / "qrlintit.txt");
    QSet<QString> soloInglese;
    for (auto t = inglese.cbegin(); t != inglese.cend(); ++t)
        if (t.value().size() > 12 && italiano.value(t.key()) != t.value())
            soloInglese.insert(t.value());
    ProgrammaProva programma;
    for (const char* lingua : {"qrlintit.txt", "qrlinten.txt"})
        std::filesystem::copy_file(kSorgenti / "lang" / lingua, programma.Cartella() / "lang" / lingua,
                                   std::filesystem::copy_options::overwrite_existing);
    {
        platform::Settings registro;
        registro.writeString("Interfaccia", "LinguaDLL", "qrlinten.txt");
        registro.sync();
    }
    TfPrincipale& principale = programma.Avvia();
    ASSERT_TRUE(principale.CambiaLingua("qrlintit.txt"));
    for (const QAction* voce : principale.findChildren<QAction*>())
        for (const QString& testo : {voce->statusTip(), voce->toolTip(), voce->text()})
            EXPECT_FALSE(soloInglese.contains(testo.section('\t', 0, 0)))
                << voce->objectName().toStdString() << ": " << testo.toStdString();
}
