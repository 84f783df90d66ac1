// Any input must read without a fault, and what the writer makes of it must read back to the
// same document, whole. Read a few paragraphs and bytes at a time, it gives the document the whole
// reading gives. A page turned into RTF by HtmlInRtf must never bring pictures or objects. The
// builder's edits take any text.
#include "engine/documentortf.h"
#include "engine/rtfstream.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const platform::RtfDocument doc = platform::readRtf(input);
    (void)doc.plainText();
    bool whole = false;
    if (!(platform::readRtf(platform::writeRtf(doc), whole) == doc) || !whole)
        std::abort();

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
