// The script runner: the objects a script mentions, one error box per run, one script at a time,
// and a run stopped from a dialog the script has open.
#include "automation/script/dialoghiscript.h"
#include "automation/script/esecutorescript.h"
#include "tests/automation/script/fixturescript.h"
#include "tests/automation/script/oggettoprova.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

// Fixture for the runner tests. Each test run gets the two script objects, and the fixture records
// by name when each object is created, released and destroyed, together with the text the objects
// wrote.
class Esecutore : public FixtureScript {
protected:
    // Builds a fresh list on each call, so every TEsecutoreScript gets its own entries. The
    // lambdas capture this, so the fixture must outlive each runner made from them.
    std::vector<OggettoScript> Oggetti()
    {
        std::vector<OggettoScript> oggetti;
        for (const char* nome : {"Editor", "QuorelTesto"})
            oggetti.push_back({nome,
                               [this, nome] {
                                   // Records the name only when the runner calls the factory.
                                   // AScriptGetsTheObjectsItsTextMentions expects that to happen
                                   // just for the objects the script's text mentions.
                                   creati.append(nome);
                                   auto oggetto = std::make_unique<OggettoProva>();
                                   oggetto->setObjectName(nome);
                                   // Records the name when the object is deleted. The tests use
                                   // this to check that the runner destroys every object it
                                   // created.
                                   QObject::connect(oggetto.get(), &QObject::destroyed,
                                                    [this, nome] { distrutti.append(nome); });
                                   return oggetto;
                               },
                               [this](QObject& o) {
                                   rilasciati.append(o.objectName());
                                   // The static_cast holds only because the factory above always
                                   // makes an OggettoProva. The text is gathered when the object
                                   // is released, before it is destroyed.
                                   scritto += static_cast<OggettoProva&>(o).scritto;
                               }});
        return oggetti;
    }

    QStringList creati;
    QStringList rilasciati;
    QStringList distrutti;
    // Collects the writes of all objects in order. The expected values, such as "su|main|", show
    // that each write ends with a bar.
    QString scritto;
    // One DialoghiScript is shared by every runner in a test. Tests replace its msgBox or
    // continuare before a run.
    DialoghiScript dialoghi;
};

TEST_F(Esecutore, AScriptGetsTheObjectsItsTextMentions)
{
    struct Caso {
        const char* file;
        const char* codice;
        QStringList oggetti;
        const char* scritto;
    };
    // Covers a script mentioning nothing, a mention inside a comment and in lower case, and an
    // upper-case file extension.
    const Caso casi[] = {
        {"nessuno.vbs", "Sub Main()\r\n  x = 1\r\nEnd Sub", {}, ""},
        // A mention in a comment counts; the objects are there for top-level code too.
        {"commento.js",
         "// editor.x\nQuorelTesto.Scrivi('su');\nfunction Main() { QuorelTesto.scrivi('main'); }",
         {"Editor", "QuorelTesto"},
         "su|main|"},
        {"maiuscole.VBS", "Sub Main()\r\n  QUORELTESTO.Scrivi \"a\"\r\nEnd Sub", {"QuorelTesto"}, "a|"},
    };
    for (const Caso& caso : casi) {
        // The fixture fields accumulate, so each case starts from empty lists.
        creati.clear();
        rilasciati.clear();
        distrutti.clear();
        scritto.clear();
        TEsecutoreScript esecutore(dialoghi, Oggetti());
        const QString percorso = Scrivi(caso.file, caso.codice);
        // Only a lower-case ".js" picks JScript, because endsWith is case-sensitive here. So
        // "maiuscole.VBS" falls through to VBScript.
        EXPECT_TRUE(esecutore.Esegui(percorso,
                                     QString(caso.file).endsWith(".js") ? TipoScript::JScript : TipoScript::VBScript));
        EXPECT_EQ(creati, caso.oggetti) << caso.file;
        EXPECT_EQ(rilasciati, caso.oggetti) << caso.file;
        EXPECT_EQ(distrutti, caso.oggetti) << caso.file;
        EXPECT_EQ(scritto.toStdString(), caso.scritto) << caso.file;
        EXPECT_TRUE(messaggi.messaggi.empty()) << caso.file;
    }
}

TEST_F(Esecutore, ScriptFilesSavedAsUnicodeOrAnsiRun)
{
    const std::u16string codice =
        u"Option Explicit\r\n' \u00e8 \u05d0\r\nSub Main()\r\n  QuorelTesto.Scrivi \"\u00e8\u05d0\"\r\nEnd Sub";
    // Writes a byte-order mark, then each UTF-16 unit in the chosen order. For example, 'S'
    // (0x0053) becomes 0x53 0x00 in little-endian and 0x00 0x53 in big-endian.
    auto utf16 = [&](bool bigEndian) {
        std::string byte = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t c : codice) {
            byte += static_cast<char>(bigEndian ? c >> 8 : c & 0xFF);
            byte += static_cast<char>(bigEndian ? c & 0xFF : c >> 8);
        }
        return byte;
    };
    struct Caso {
        const char* file;
        std::string byte;
        const char* scritto;
    };
    const Caso casi[] = {
        {"le.vbs", utf16(false), "\u00e8\u05d0|"},
        {"be.vbs", utf16(true), "\u00e8\u05d0|"},
        {"utf8.vbs", QString::fromStdU16String(codice).toStdString(), "\u00e8\u05d0|"},
        {"ansi.vbs", "Sub Main()\r\n  QuorelTesto.Scrivi \"\xE8\x80\"\r\nEnd Sub", "\u00e8\u20ac|"},
    };
    for (const Caso& caso : casi) {
        scritto.clear();
        TEsecutoreScript esecutore(dialoghi, Oggetti());
        EXPECT_TRUE(esecutore.Esegui(Scrivi(caso.file, caso.byte), TipoScript::VBScript)) << caso.file;
        EXPECT_EQ(scritto.toStdString(), caso.scritto) << caso.file;
        EXPECT_TRUE(messaggi.messaggi.empty()) << caso.file;
    }
}

// A UTF-16 script whose last byte is half a character would run without its end: it is not
// run, and the warning names the file and says why.
TEST_F(Esecutore, AUnicodeScriptCutInAHalfCharacterIsNotRun)
{
    // Builds big-endian UTF-16 by putting a zero high byte before each ASCII character. The lone
    // '\0' added after the loop leaves an odd byte count.
    std::string vbs = "\xFE\xFF";
    for (const char c : std::string("Sub Main()\nEnd Sub")) {
        vbs += '\0';
        vbs += c;
    }
    vbs += '\0';
    const struct {
        const char* file;
        std::string byte;
        TipoScript tipo;
    } casi[] = {
        {"mezzo.js", "\xFF\xFE\x41", TipoScript::JScript},
        {"mezzo.vbs", vbs, TipoScript::VBScript},
    };
    for (const auto& caso : casi) {
        // Messages accumulate across cases, so they are cleared before each one.
        messaggi.messaggi.clear();
        TEsecutoreScript esecutore(dialoghi, Oggetti());
        const QString percorso = Scrivi(caso.file, caso.byte);
        EXPECT_FALSE(esecutore.Esegui(percorso, caso.tipo)) << caso.file;
        ASSERT_EQ(messaggi.messaggi.size(), 1u) << caso.file;
        EXPECT_EQ(messaggi.messaggi[0].text,
                  "Cannot read the script " + percorso + ": its Unicode text ends with half a character.");
        EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
    }
}

TEST_F(Esecutore, ErrorsShowOneBoxWithTheirSourceDescriptionAndPosition)
{
    // A single runner is reused for every run below, which also checks that it still works after
    // an error.
    TEsecutoreScript esecutore(dialoghi, Oggetti());
    // A compile error: one box, and Main is not run.
    esecutore.Esegui(Scrivi("a.vbs", "QuorelTesto.Scrivi \"su\"\r\nSub Main()\r\n  x = (\r\nEnd Sub"),
                     TipoScript::VBScript);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].caption, "Script error");
    EXPECT_EQ(messaggi.messaggi[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messaggi.messaggi[0].text.toStdString(),
              "Microsoft VBScript compilation error:\n    Expected expression\nPosition:\n    Line: 3\n"
              "    Column: 7\n    \"  x = (\"\n");
    EXPECT_EQ(scritto, "");

    messaggi.messaggi.clear();
    esecutore.Esegui(Scrivi("b.vbs", "Sub Main()\r\n  Dim a\r\n  a = 1 / 0\r\nEnd Sub"), TipoScript::VBScript);
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    // A run-time error carries no quoted source line, unlike the compile error above.
    EXPECT_EQ(messaggi.messaggi[0].text.toStdString(),
              "Microsoft VBScript runtime error:\n    Division by zero\nPosition:\n    Line: 3\n    Column: 2\n");

    // A JScript value thrown and not caught, that is no Error, is reported as any run-time error.
    const struct {
        const char* codice;
        const char* testo;
    } lanciati[] = {
        {"function Main() {\n  var x = 1;\n  throw 'Greek text: λόγος';\n}",
         "Microsoft JScript runtime error:\n    Greek text: λόγος\nPosition:\n    Line: 3\n"},
        {"function Altra() {\n  throw {description: 'own', number: 5};\n}\nfunction Main() {\n  Altra();\n}",
         "Microsoft JScript runtime error:\n    own\nPosition:\n    Line: 2\n"},
        {"var y = 2;\nthrow 42;\nfunction Main() {}",
         "Microsoft JScript runtime error:\n    42\nPosition:\n    Line: 2\n"},
    };
    for (const auto& lanciato : lanciati) {
        messaggi.messaggi.clear();
        esecutore.Esegui(Scrivi("c.js", lanciato.codice), TipoScript::JScript);
        ASSERT_EQ(messaggi.messaggi.size(), 1u) << lanciato.codice;
        EXPECT_EQ(messaggi.messaggi[0].text.toStdString(), lanciato.testo);
    }

    messaggi.messaggi.clear();
    // The file is never written, so Esegui returns false and shows a box naming the path.
    EXPECT_FALSE(esecutore.Esegui(Percorso("manca.js"), TipoScript::JScript));
    ASSERT_EQ(messaggi.messaggi.size(), 1u);
    EXPECT_EQ(messaggi.messaggi[0].text, "Cannot read the script " + Percorso("manca.js") + ".");
    EXPECT_EQ(messaggi.messaggi[0].caption, TestoInterfaccia(15));
}

// A dialog of the script lets the user reach the program: a second script is refused, and closing
// the program stops the first one, which then unwinds without an error box.
TEST_F(Esecutore, OneScriptAtATimeAndAStopFromADialogEndsItQuietly)
{
    // Lets the msgBox callback reach the runner of the current loop pass. It is set before each
    // Esegui.
    TEsecutoreScript* corrente = nullptr;
    const QString secondo = Scrivi("secondo.js", "function Main() { QuorelTesto.Scrivi('secondo'); }");
    bool rifiutato = false;
    // Runs while the first script's MsgBox is open. It tries the second script, which must be
    // refused, then stops the running one and returns as if answered.
    dialoghi.msgBox = [&](const QString&, int, const QString&) {
        rifiutato = !corrente->Esegui(secondo, TipoScript::JScript);
        corrente->Interrompi();
        return 1;
    };
    for (TipoScript tipo : {TipoScript::JScript, TipoScript::VBScript}) {
        scritto.clear();
        rifiutato = false;
        TEsecutoreScript esecutore(dialoghi, Oggetti());
        corrente = &esecutore;
        int terminato = 0;
        // Counts end signals. The stopped run must emit exactly one.
        QObject::connect(&esecutore, &TEsecutoreScript::Terminato, [&] { ++terminato; });
        const QString primo = tipo == TipoScript::JScript
            ? Scrivi("primo.js", "function Main() { MsgBox('x'); QuorelTesto.Scrivi('dopo'); }")
            : Scrivi("primo.vbs", "Sub Main()\r\n MsgBox \"x\"\r\n QuorelTesto.Scrivi \"dopo\"\r\nEnd Sub");
        EXPECT_TRUE(esecutore.Esegui(primo, tipo));
        EXPECT_TRUE(rifiutato);
        // Empty because the Scrivi after MsgBox never runs once the script is stopped.
        EXPECT_EQ(scritto, "");
        EXPECT_EQ(terminato, 1);
        EXPECT_FALSE(esecutore.InEsecuzione());
        EXPECT_TRUE(messaggi.messaggi.empty());
        // And the next run goes as usual.
        EXPECT_TRUE(esecutore.Esegui(secondo, TipoScript::JScript));
        EXPECT_EQ(scritto, "secondo|");
    }
}

// A script past its time-out ended at the question, or with nobody to ask, says so, in either
// language.
TEST_F(Esecutore, AScriptPastItsTimeOutEndsWithAMessage)
{
    struct Caso {
        TipoScript tipo;
        const char* file;
        const char* codice;
        const char* messaggio;
    };
    const Caso casi[] = {
        {TipoScript::JScript, "giro.js", "function Main() { for (;;) {} }",
         "JScript:\n    The script was stopped: it ran longer than the time allowed.\n"},
        {TipoScript::VBScript, "giro.vbs", "Sub Main\r\n Do\r\n Loop\r\nEnd Sub",
         "VBScript:\n    The script was stopped: it ran longer than the time allowed.\n"},
    };
    for (const Caso& caso : casi) {
        int domande = 0;
        // The empty function means there is nobody to ask. The second answers true on the first
        // question (1 < 2) and false on the second (2 < 2), which is Continue then End.
        const std::function<bool()> risposte[] = {{}, [&] { return ++domande < 2; }};  // none; Continue, then End
        for (const auto& risposta : risposte) {
            messaggi.messaggi.clear();
            // continuare is what the runner calls at the time-out. The cases try both an empty
            // function and a counting one.
            dialoghi.continuare = risposta;
            TEsecutoreScript esecutore(dialoghi, Oggetti());
            esecutore.ImpostaTimeout(std::chrono::milliseconds(200));
            // A time-out still counts as a run: Esegui returns true, and the stop is reported in a
            // single box.
            EXPECT_TRUE(esecutore.Esegui(Scrivi(caso.file, caso.codice), caso.tipo));
            ASSERT_EQ(messaggi.messaggi.size(), 1u) << caso.file;
            EXPECT_EQ(messaggi.messaggi[0].text.toStdString(), caso.messaggio);
        }
        // The count is kept across both answer sets. The empty one adds nothing, so exactly two
        // questions means Continue extended the run once.
        EXPECT_EQ(domande, 2) << caso.file;
    }
}

// The window a script's box stands over goes while the box waits: closed, let go, or deleted with
// the box on it. The run survives; a box still there takes its answer, a question gone without one
// ends the script.
TEST_F(Esecutore, TheWindowOfAWaitingBoxMayGo)
{
    // Chiusa closes a window that deletes itself on close, Rilasciata uses deleteLater, and
    // Distrutta deletes it at once.
    enum class Via { Chiusa, Rilasciata, Distrutta };
    struct Caso {
        const char* codice;
        Via via;
        bool continua;  // the answer to the time-out question, while the window goes
        int scatole;    // boxes seen
        int avvisi;     // error boxes after the run
    };
    // Take the third row as an example. The window closes at the first time-out question, Continue
    // is clicked, the loop runs on, and a second question gets End, so there are two boxes and one
    // error box. With MsgBox there is no error box.
    const Caso casi[] = {
        {"function Main() { for (;;) {} }", Via::Chiusa, false, 1, 1},
        {"function Main() { for (;;) {} }", Via::Rilasciata, false, 1, 1},
        {"function Main() { for (;;) {} }", Via::Chiusa, true, 2, 1},
        {"function Main() { for (;;) {} }", Via::Distrutta, true, 1, 1},
        {"function Main() { MsgBox('x'); }", Via::Chiusa, true, 1, 0},
        {"function Main() { MsgBox('x'); MsgBox('y'); }", Via::Distrutta, true, 2, 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.codice << " " << int(caso.via) << " " << caso.continua);
        messaggi.messaggi.clear();
        auto* finestra = new QWidget;
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        finestra->show();
        // QPointer becomes null once the window is deleted, by whichever route.
        QPointer<QWidget> guardia(finestra);
        // Unlike the fixture's dialoghi, these are the program's real dialogs, tied to finestra.
        TEsecutoreScript esecutore(DialoghiProgramma(finestra), Oggetti());
        esecutore.ImpostaTimeout(std::chrono::milliseconds(200));
        int scatole = 0;
        QTimer orologio;
        // A zero-interval timer fires each time the event loop runs, including inside a modal
        // box's own loop. That lets it find and answer each box as it appears.
        QObject::connect(&orologio, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Only the first box removes the window, and only while the window still exists.
            if (++scatole == 1 && guardia) {
                switch (caso.via) {
                case Via::Chiusa:
                    guardia->close();
                    break;
                case Via::Rilasciata:
                    guardia->deleteLater();
                    break;
                case Via::Distrutta:
                    // Returns without clicking, because deleting the window takes the box with it.
                    // The question is then left without an answer.
                    delete guardia.data();
                    return;
                }
            }
            // A box of one button takes it whatever the answer.
            const bool continua = caso.continua && scatole == 1;
            // Starts from the first button and keeps the last one whose accept role matches
            // continua. A one-button box therefore always gets its only button.
            QAbstractButton* scelto = box->buttons().first();
            for (QAbstractButton* pulsante : box->buttons())
                if ((box->buttonRole(pulsante) == QMessageBox::AcceptRole) == continua)
                    scelto = pulsante;
            scelto->click();
        });
        orologio.start(0);
        EXPECT_TRUE(esecutore.Esegui(Scrivi("attesa.js", caso.codice), TipoScript::JScript));
        orologio.stop();
        EXPECT_EQ(scatole, caso.scatole);
        EXPECT_EQ(messaggi.messaggi.size(), size_t(caso.avvisi));
        // Runs the pending deferred deletes from close and deleteLater, so the check below sees
        // them done.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guardia.isNull());
    }
}

}  // namespace
