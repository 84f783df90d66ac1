// The RTF builder object: its members on a builder, and their failure without one.
#include "automation/objects/oggettortf.h"
#include "engine/rtfstream.h"
#include "tests/automation/objects/contestooggetti.h"

#include <functional>

namespace {

using OggettoRTFTest = ContestoOggetti;

TEST_F(OggettoRTFTest, LinesAreAppendedInsertedAndReadBackAsPlainTextAndRtf)
{
    OggettoRTF rtf(contesto);
    // Every member below needs the builder Crea makes; without one they fail with text 30600, as
    // the next test shows.
    rtf.Crea();
    EXPECT_TRUE(rtf.Testo().startsWith("{\\rtf"));
    EXPECT_EQ(rtf.SenzaFormato(), "");
    rtf.AggiungiRiga("abc");
    // AggiungiRiga ends its line with "\r\n".
    EXPECT_EQ(rtf.SenzaFormato(), "abc\r\n");
    // InserisceRiga places its line before everything already there, so "primo" comes first.
    rtf.InserisceRiga("primo");
    rtf.Aggiungi("testo {\\b grassetto}");
    // Aggiungi and AggiungiRigaRTF take RTF: the braces and \b are markup and leave "testo
    // grassetto". The \par puts the break before "fine", and nothing follows it.
    rtf.AggiungiRigaRTF("\\par fine");
    EXPECT_EQ(rtf.SenzaFormato(), "primo\r\nabc\r\ntesto grassetto\r\nfine");
    // Text beyond Windows-1252's first half survives the trip.
    rtf.SetTesto("perché € “virgolette”");
    EXPECT_EQ(rtf.SenzaFormato(), "perché € “virgolette”");
    EXPECT_FALSE(rtf.Fallito());

    // Crea again starts from nothing.
    rtf.Crea();
    EXPECT_EQ(rtf.SenzaFormato(), "");
}

TEST_F(OggettoRTFTest, EveryMemberWithoutABuilderFailsAndDistruggiTwiceDoesNothing)
{
    OggettoRTF rtf(contesto);
    const std::vector<std::function<void()>> membri = {
        [&] { rtf.Testo(); },
        [&] { rtf.SetTesto("x"); },
        [&] { rtf.SenzaFormato(); },
        [&] { rtf.Copia(); },
        [&] { rtf.Aggiungi("x"); },
        [&] { rtf.AggiungiRiga("x"); },
        [&] { rtf.AggiungiRigaRTF("x"); },
        [&] { rtf.InserisceRiga("x"); },
    };
    // The second round runs after Crea and a double Distruggi, showing that Distruggi leaves the
    // object as it was before Crea and that the second Distruggi changes nothing.
    for (int giro = 0; giro < 2; ++giro) {
        for (std::size_t i = 0; i < membri.size(); ++i) {
            rtf.AzzeraErrore();
            membri[i]();
            EXPECT_TRUE(rtf.Fallito()) << "member " << i << " round " << giro;
            EXPECT_EQ(rtf.Errore(), TestoInterfaccia(30600));
        }
        rtf.Crea();
        rtf.Distruggi();
        rtf.Distruggi();
    }
    EXPECT_EQ(rtf.ProgId(), "Quorel.RTF");
}

TEST_F(OggettoRTFTest, AnAdditionPastTheLimitFailsWithTheBuildersMessageAndKeepsTheContent)
{
    OggettoRTF rtf(contesto);
    rtf.Crea();
    rtf.AggiungiRiga("resta");
    // With "resta\r\n" already held, a text LimiteTesto characters long goes past the limit.
    rtf.Aggiungi(QString(TRTFStream::LimiteTesto, 'x'));
    EXPECT_TRUE(rtf.Fallito());
    EXPECT_EQ(rtf.Errore(), "Errore nell'aggiungere testo al controllo RTF.");
    // The refused addition leaves none of its text behind.
    EXPECT_EQ(rtf.SenzaFormato(), "resta\r\n");
}

}  // namespace
