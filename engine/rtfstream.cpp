/*
 * Keeps an RTF document together with its character count and the format in force at its end, and
 * checks each change against the limit before making it. SetTesto and AggiungiRigaRTF recount the
 * whole document; the other additions add their own length to lunghezza_. AggiungiRigaRTF edits
 * the serialized text from GetTesto and reparses it through SetTesto.
 */
#include "engine/rtfstream.h"

#include "engine/appunti.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/text/case1252.h"

#include <algorithm>

namespace {

// Characters that plain text takes in a document.
size_t lunghezzaTesto(const std::string& testo)
{
    platform::RtfDocument d;
    d.appendPlainText(testo, platform::RtfCharFormat{});
    return d.length();
}

}  // namespace

ERisorseEsaurite::ERisorseEsaurite() : std::runtime_error("Errore nell'aggiungere testo al controllo RTF.") { }

TRTFStream::TRTFStream(TAppunti* appunti, size_t limite) : appunti_(appunti), limite_(limite) { }

void TRTFStream::Controlla(size_t lunghezza) const
{
    if (lunghezza > limite_)
        throw ERisorseEsaurite();
}

void TRTFStream::SetTesto(const std::string& testo)
{
    platform::RtfCharFormat fine;
    platform::RtfDocument documento = platform::readRtfOrText(testo, fine);
    const size_t lunghezza = documento.length();
    Controlla(lunghezza);
    documento_ = std::move(documento);
    formatoFine_ = fine;
    lunghezza_ = lunghezza;
}

std::string TRTFStream::GetTesto() const
{
    return platform::writeRtf(documento_, formatoFine_);
}

std::string TRTFStream::SenzaFormato() const
{
    return documento_.plainText();
}

void TRTFStream::Aggiungi(const std::string& rtf)
{
    if (rtf.empty())
        return;
    // Only the first five bytes are compared, ignoring case; other text is wrapped as the body of
    // a minimal document with one plain paragraph.
    const bool documento = platform::equalNoCase1252(std::string_view(rtf).substr(0, 5), "{\\rtf");
    platform::RtfCharFormat fine;
    const platform::RtfDocument aggiunta =
        platform::readRtf(documento ? rtf : "{\\rtf1\\pard\\plain " + rtf + "}", fine);
    const size_t lunghezza = aggiunta.length();
    Controlla(lunghezza_ + lunghezza);
    // What append returns becomes the end format that AggiungiRiga later writes in.
    formatoFine_ = documento_.append(aggiunta, fine);
    lunghezza_ += lunghezza;
}

void TRTFStream::AggiungiStream(const TRTFStream& altro)
{
    Aggiungi(altro.GetTesto());
}

void TRTFStream::InserisceRiga(const std::string& riga)
{
    // The line end the line gets is counted as one character.
    const size_t lunghezza = lunghezzaTesto(riga) + 1;
    Controlla(lunghezza_ + lunghezza);
    platform::RtfCharFormat predefinito;
    predefinito.font = documento_.defaultFont;
    documento_.insertLine(riga, predefinito);
    lunghezza_ += lunghezza;
}

void TRTFStream::AggiungiRiga(const std::string& riga)
{
    const size_t lunghezza = lunghezzaTesto(riga) + 1;
    Controlla(lunghezza_ + lunghezza);
    documento_.appendPlainText(riga + "\r\n", formatoFine_);
    lunghezza_ += lunghezza;
}

void TRTFStream::AggiungiRigaVuota()
{
    const std::vector<platform::RtfRun>& ultima = documento_.paragraphs.back().runs;
    // Runs that are all empty text count as an empty line, as does a paragraph with no runs; any
    // other kind of run makes it non-empty.
    const bool vuota = std::all_of(ultima.begin(), ultima.end(), [](const platform::RtfRun& r) {
        return (r.kind == platform::RtfRunKind::Text || r.kind == platform::RtfRunKind::Unicode) && r.text.empty();
    });
    if (!vuota)
        AggiungiRiga("");
    AggiungiRiga("");
}

void TRTFStream::AggiungiRigaRTF(const std::string& rtf)
{
    std::string t = GetTesto();
    t.erase(t.rfind('}'));
    // A space keeps a trailing control word from running into text: "...\b" plus "x" gives "...\b
    // x".
    if (!t.empty() && t.back() != ' ' && !rtf.empty() && rtf.front() != '\\')
        t += ' ';
    t += rtf;
    t += '}';
    SetTesto(t);
}

void TRTFStream::Copia() const
{
    if (appunti_)
        appunti_->CopiaRtf(GetTesto());
}
