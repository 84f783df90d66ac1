// Any input must read without a fault, and what the writer makes of it must read back to the
// same document, whole. A save, which writes the document as the editor holds it (each character
// a byte of its font's coding where the coding has one), reads back to the same text. Read a few
// paragraphs and bytes at a time, it gives the document the whole reading gives. A page turned into
// RTF by HtmlInRtf must never bring pictures or objects. The builder's edits take any text.
#include "engine/documentortf.h"
#include "engine/rtfstream.h"
#include "fuzz/controlla.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/text/cp1252.h"
#include "platform/ui/fontcoding.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// How the view shows the text of a run's font (platform/ui/rtftextdocument.cpp).
platform::FontCoding CodificaDi(const platform::RtfDocument& doc, const platform::RtfRun& run)
{
    const platform::RtfFont* font = doc.font(run.format.font);
    if (!font)
        return platform::FontCoding(QString(), 0);
    return platform::FontCoding(QString::fromStdString(platform::cp1252ToUtf8(font->name)), font->charset);
}

// The text the view shows: each run's characters, a picture or object as one sign, a paragraph end
// as another.
QString Mostrato(const platform::RtfDocument& doc)
{
    QString testo;
    for (const platform::RtfParagraph& p : doc.paragraphs) {
        for (const platform::RtfRun& r : p.runs) {
            if (r.kind == platform::RtfRunKind::Text)
                testo += CodificaDi(doc, r).decode(r.text);
            else if (r.kind == platform::RtfRunKind::Unicode)
                testo += QString::fromStdString(r.text);
            else
                testo += QChar::ObjectReplacementCharacter;
        }
        testo += QChar::ParagraphSeparator;
    }
    return testo;
}

// The document as a save hands it to the writer: the characters the view shows, each a byte of its
// font's coding where the coding has one, else Unicode (platform::readTextDocument).
platform::RtfDocument ComeSalvato(const platform::RtfDocument& doc)
{
    platform::RtfDocument salvato = doc;
    for (platform::RtfParagraph& p : salvato.paragraphs) {
        std::vector<platform::RtfRun> runs;
        const auto aggiungi = [&runs](platform::RtfRunKind kind, const platform::RtfCharFormat& formato,
                                      const std::string& testo) {
            if (!runs.empty() && runs.back().kind == kind && runs.back().format == formato)
                runs.back().text += testo;
            else
                runs.push_back(platform::RtfRun{kind, formato, testo, {}});
        };
        for (const platform::RtfRun& r : p.runs) {
            if (r.kind != platform::RtfRunKind::Text && r.kind != platform::RtfRunKind::Unicode) {
                runs.push_back(r);
                continue;
            }
            const platform::FontCoding codifica = CodificaDi(doc, r);
            const QString mostrato =
                r.kind == platform::RtfRunKind::Text ? codifica.decode(r.text) : QString::fromStdString(r.text);
            // Characters without a byte go together, so that a surrogate pair stays one character.
            QString altri;
            for (const QChar c : mostrato) {
                const int byte = c.isSurrogate() ? -1 : codifica.encode(c);
                if (byte < 0) {
                    altri += c;
                    continue;
                }
                if (!altri.isEmpty())
                    aggiungi(platform::RtfRunKind::Unicode, r.format, std::exchange(altri, QString()).toStdString());
                aggiungi(platform::RtfRunKind::Text, r.format, std::string(1, static_cast<char>(byte)));
            }
            if (!altri.isEmpty())
                aggiungi(platform::RtfRunKind::Unicode, r.format, altri.toStdString());
        }
        p.runs = std::move(runs);
    }
    return salvato;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const platform::RtfDocument doc = platform::readRtf(input);
    (void)doc.plainText();
    bool whole = false;
    if (!(platform::readRtf(platform::writeRtf(doc), whole) == doc) || !whole)
        std::abort();
    const platform::RtfDocument salvato = ComeSalvato(doc);
    Controlla(Mostrato(platform::readRtf(platform::writeRtf(salvato))) == Mostrato(salvato));

    // Steps of a few paragraphs and a few bytes: a paragraph longer than its step comes in parts.
    platform::RtfParagraphReader reader(input);
    std::vector<platform::RtfParagraph> paragraphs;
    bool continues = false;
    for (size_t step = 1; !reader.atEnd(); step = step % 5 + 1) {
        bool part = false;
        std::vector<platform::RtfParagraph> read = reader.next(step, step * 7, part);
        for (platform::RtfParagraph& p : read) {
            if (std::exchange(continues, false))
                platform::joinPart(paragraphs.back(), std::move(p));
            else
                paragraphs.push_back(std::move(p));
        }
        if (!read.empty())
            continues = part;
    }
    platform::RtfDocument stepwise = reader.tables();
    stepwise.paragraphs = std::move(paragraphs);
    if (!(stepwise == platform::readRtfOrText(input)))
        std::abort();

    const platform::RtfDocument page = platform::readRtf(DocumentoRtf(HtmlInRtf(input), "", 10));
    for (const platform::RtfParagraph& p : page.paragraphs) {
        for (const platform::RtfRun& r : p.runs) {
            if (r.kind == platform::RtfRunKind::Picture || r.kind == platform::RtfRunKind::Object)
                std::abort();
        }
    }

    TRTFStream builder;
    builder.SetTesto(input);
    builder.Aggiungi(input);
    builder.AggiungiRigaRTF(input);
    builder.InserisceRiga(input);
    builder.AggiungiRiga(input);
    (void)builder.SenzaFormato();
    return 0;
}
