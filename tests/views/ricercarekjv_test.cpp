// The search dialog on the real King James Version, imported from $QUOREL_KJV_OSIS: what the
// result documents hold for a word over the New Testament, a phrase and a group of the user's.
#include "views/ricercare.h"

#include "app/contesto.h"
#include "app/servizifinestre.h"
#include "engine/testo.h"
#include "notes/nota.h"
#include "platform/ui/interfacetexts.h"
#include "platform/ui/richtextview.h"
#include "platform/ui/settings.h"
#include "platform/ui/testointerfaccia.h"
#include "tests/support/importazione.h"
#include "tests/support/tempdir.h"
#include "views/gruppiutente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Receives the result document the search dialog hands to the window services, keeping its title
// and its RTF turned into plain-text rows, so the heading and the first verse can be checked by
// row number.
struct Risultato : ServiziAssenti {
    void MostraRisultati(const QString& t, std::string rtf) override
    {
        titolo = t;
        platform::RichTextView vista;
        vista.loadRtf(rtf);
        // Splitting the plain text on newlines gives one entry per paragraph: row 0 is the heading
        // and row 3 the first verse found, as the loop below reads them.
        righe = vista.toPlainText().split(u'\n');
    }
    QString titolo;
    QStringList righe;
};

TEST(RicercareKjv, ParolaFraseEGruppo)
{
    const char* osis = std::getenv("QUOREL_KJV_OSIS");
    // A missing or empty path skips the test rather than failing it.
    if (osis == nullptr || *osis == '\0')
        GTEST_SKIP() << "QUOREL_KJV_OSIS is not set";
    testsupport::TempDir dir;
    const std::filesystem::path kjv = testsupport::cartellaKjv(osis, dir.path());
    ASSERT_FALSE(kjv.empty());

    platform::InterfaceTexts testi;
    ASSERT_TRUE(testi.load(QString(QUOREL_INSTALL_DIR) + "/lang/qrlinten.txt"));
    ImpostaLinguaInterfaccia(&testi);
    // The custom deleter makes this a scope guard: the interface language is reset to null on
    // every way out, including an ASSERT's early return, so the global never points at the dead
    // testi.
    const std::unique_ptr<void, void (*)(void*)> lingua(&testi, [](void*) { ImpostaLinguaInterfaccia(nullptr); });
    platform::Settings impostazioni;
    // The one user group, spanning 1 John 1:1 to 3 John 1:15; the case with gruppo 9 expects this
    // range in its heading.
    ScriviGruppi(impostazioni, {{"John's letters", "1 John 1:1-3 John 1:15"}});
    ContestoApplicazione contesto(impostazioni);
    auto nota = std::make_unique<TNota>(std::filesystem::path());
    auto testo = std::make_unique<TTesto>(QUOREL_INSTALL_DIR, std::vector{kjv}, nota.get(), 1);
    contesto.ImpostaMotore(std::move(nota), std::move(testo));
    contesto.ImpostaTraduzioni({"King James Version"});
    ASSERT_TRUE(contesto.RendiCorrente(0));
    Risultato risultato;
    contesto.ImpostaServizi(&risultato);

    struct Caso {
        const char* espressione;
        int gruppo;
        bool ogniColpo;            // a verse shown once for every hit
        const char* intestazione;  // the heading in words: the verses listed, and the hits where they differ
        const char* primo;         // the first verse found
    };
    const Caso casi[] = {
        {"love", 2, false, "\"love\" in Matthew 1:1 - Revelation 22:21 156 verses (179 hits):", "Matthew 5:43 "},
        {"[love one another]", 0, false,
         "\"phrase (love and one and another)\" in Genesis 1:1 - Revelation 22:21 12 verses (13 hits):", "John 13:34 "},
        {"love", 9, false, "\"love\" in 1 John 1:1 - 3 John 14 28 verses (38 hits):", "1 John 2:5 "},
        {"love", 0, false, "\"love\" in Genesis 1:1 - Revelation 22:21 280 verses (310 hits):", "Genesis 27:4 "},
        {"love", 0, true, "\"love\" in Genesis 1:1 - Revelation 22:21 310 verses:", "Genesis 27:4 "},
    };
    for (const auto& c : casi) {
        // A new dialog for each case, so no checkbox, group or text carries over from the case
        // before.
        TfRicercare r(contesto);
        r.findChild<QCheckBox*>("cbMMV")->setChecked(c.ogniColpo);
        r.findChild<QComboBox*>("cbGruppi")->setCurrentIndex(c.gruppo);
        r.findChild<QComboBox*>("cbFrase")->setEditText(c.espressione);
        // Cleared before the click so that a search showing nothing fails the size check instead
        // of passing on the previous case's rows.
        risultato.righe.clear();
        r.findChild<QPushButton*>("bEsegui")->click();
        ASSERT_GE(risultato.righe.size(), 4) << c.espressione;
        EXPECT_EQ(risultato.righe[0].toStdString(), c.intestazione);
        EXPECT_TRUE(risultato.righe[3].startsWith(c.primo)) << risultato.righe[3].toStdString();
    }
}

}  // namespace
