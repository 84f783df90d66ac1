// Pictures and objects in the editor: what paste special offers, pictures inserted and pasted
// with their limits, and objects of other programs written back as they came.
#include "editor/aperture.h"
#include "editor/editor.h"
#include "editor/oggetti.h"
#include "platform/ui/richtextview.h"
#include "tests/editor/editorfixture.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>

namespace {

// Encodes a square red picture, lato pixels a side (4 by default), in the named Qt image format
// and returns its bytes; if Qt cannot write that format, the array comes back empty.
QByteArray Immagine(const char* formato, int lato = 4)
{
    QImage immagine(lato, lato, QImage::Format_RGB32);
    immagine.fill(Qt::red);
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    immagine.save(&buffer, formato);
    return byte;
}

// A BMP whose header claims a picture too large to decode.
QByteArray BmpEnorme()
{
    // Starts from a valid 4×4 BMP, so the pixel data stays small and only the size the header
    // claims changes.
    QByteArray byte = Immagine("BMP");
    // Writes valore little-endian, lowest byte first: 60000 is 0x0000EA60 and goes in as 0x60,
    // 0xEA, 0x00, 0x00.
    const auto scrivi = [&](int at, qint32 valore) {
        for (int i = 0; i < 4; ++i)
            byte[at + i] = static_cast<char>((valore >> (8 * i)) & 0xFF);
    };
    // In the standard BMP layout, the 14-byte file header and the 4-byte header size come first,
    // so offsets 18 and 22 hold the width and height; the header then claims 60000×60000.
    scrivi(18, 60000);
    scrivi(22, 60000);
    return byte;
}

// Reduces the paste-special entries to their formats, in the order they are offered, so a case can
// compare the whole list with ==.
std::vector<FormatoIncolla> Formati(const QMimeData& dati)
{
    std::vector<FormatoIncolla> formati;
    for (const VoceIncolla& v : VociIncollaSpeciale(dati))
        formati.push_back(v.formato);
    return formati;
}

}  // namespace

using Oggetti = EditorFixture;

// Each case fills a QMimeData from MIME type and byte pairs. The expected vectors are compared in
// order: a BMP gives Dib before Immagine, and HTML alone, like an empty clipboard, gives nothing.
TEST_F(Oggetti, PasteSpecialOffersTheFormatsTheClipboardHolds)
{
    using F = FormatoIncolla;
    const struct {
        const char* caso;
        std::vector<std::pair<QString, QByteArray>> contenuto;
        std::vector<FormatoIncolla> attese;
    } casi[] = {
        {"empty", {}, {}},
        {"plain text only", {{"text/plain", "abc"}}, {F::Testo}},
        {"text and RTF", {{"text/plain", "abc"}, {"text/rtf", "{\\rtf1 abc}"}}, {F::Testo, F::Rtf}},
        {"RTF under its other name", {{"application/rtf", "{\\rtf1 abc}"}}, {F::Rtf}},
        {"a PNG picture", {{"image/png", Immagine("PNG")}}, {F::Immagine}},
        {"a BMP picture", {{"image/bmp", Immagine("BMP")}}, {F::Dib, F::Immagine}},
        {"HTML alone", {{"text/html", "<b>x</b>"}}, {}},
    };
    for (const auto& c : casi) {
        QMimeData dati;
        for (const auto& [tipo, byte] : c.contenuto)
            dati.setData(tipo, byte);
        EXPECT_EQ(Formati(dati), c.attese) << c.caso;
    }
    // setText stores the text as text/plain, so exactly one entry is expected; its nome and
    // risultato are checked as interface text numbers.
    QMimeData testo;
    testo.setText("x");
    const std::vector<VoceIncolla> voci = VociIncollaSpeciale(testo);
    ASSERT_EQ(voci.size(), 1u);
    EXPECT_EQ(voci[0].nome, 2120);
    EXPECT_EQ(voci[0].risultato, 2121);
}

// An object made by another program is shown by its picture and saved exactly as it was read,
// also after the text round it has changed.
TEST_F(Oggetti, AnObjectGroupIsWrittenBackByteForByte)
{
    // The whole group, with the \r\n inside objdata and the 1×1 PNG result, is searched verbatim
    // in the saved file, so any rewriting of the group by the writer fails the find.
    const std::string oggetto = "{\\object\\objemb{\\*\\objclass Word.Document.8}\\objw2000\\objh500{\\*\\objdata "
                                "0105000002000000\r\n0b000000576f72642e446f63756d656e742e3800}"
                                "{\\result{\\pict\\pngblip\\picw1\\pich1 " +
        Immagine("PNG", 1).toHex().toStdString() + "}}}";
    Scrivi("oggetto.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 prima " + oggetto + " dopo\\par}");
    TfEditor* editor = ApriDocumento(contesto, Percorso("oggetto.rtf"));
    ASSERT_NE(editor, nullptr);
    // Text is added at the end, so the document saved is a changed one, not just the one read.
    editor->Editor().moveCursor(QTextCursor::End);
    editor->Editor().insertPlainText(" aggiunto");
    ASSERT_TRUE(editor->FileSalva());
    const std::string salvato = Leggi("oggetto.rtf");
    EXPECT_NE(salvato.find(oggetto), std::string::npos) << salvato;
    EXPECT_NE(salvato.find("aggiunto"), std::string::npos);
}

TEST_F(Oggetti, InsertedPicturesKeepTheirBytesOrBecomePngWithinLimits)
{
    // A null parolaRtf means Inserisci must refuse and show one message; otherwise the RTF must
    // hold that picture keyword (JPEG stays JPEG, BMP becomes PNG).
    const struct {
        const char* caso;
        QByteArray byte;
        const char* parolaRtf;  // nullptr: refused
    } casi[] = {
        {"PNG kept", Immagine("PNG"), "\\pngblip"},
        {"JPEG kept", Immagine("JPEG"), "\\jpegblip"},
        {"BMP turned into PNG", Immagine("BMP"), "\\pngblip"},
        {"no picture", "not a picture", nullptr},
        {"too large to decode", BmpEnorme(), nullptr},
    };
    for (const auto& c : casi) {
        // Every case overwrites the same file, and file.risposta answers the file dialog with its
        // path, so Inserisci reads these bytes.
        Scrivi("immagine", c.byte.toStdString());
        file.risposta = Percorso("immagine");
        TfEditor* editor = NuovoDocumento(contesto);
        // Cleared after the new document is made, so only the messages of Inserisci are counted.
        messaggi.messaggi.clear();
        EXPECT_EQ(editor->Inserisci(), c.parolaRtf != nullptr) << c.caso;
        const std::string rtf = editor->Editor().rtf();
        if (c.parolaRtf) {
            EXPECT_NE(rtf.find(c.parolaRtf), std::string::npos) << c.caso;
            EXPECT_TRUE(messaggi.messaggi.empty()) << c.caso;
        } else {
            // A refused picture leaves no \pict anywhere in the document.
            EXPECT_EQ(rtf.find("\\pict"), std::string::npos) << c.caso;
            ASSERT_EQ(messaggi.messaggi.size(), 1u) << c.caso;
            EXPECT_TRUE(messaggi.messaggi[0].text.startsWith("The object could not be inserted.")) << c.caso;
        }
        // The changes are marked as gone before close, as at the end of each test here.
        editor->ImpostaModificato(false);
        editor->close();
    }
}

// RTF pasted at the caret brings its pictures as pictures of the document, next to the ones it
// had: both are saved.
TEST_F(Oggetti, PastedRtfKeepsItsPicturesBesideTheDocumentsOwn)
{
    // A 2×2 picture, so its hex differs from the document's own 1×1 picture and each can be found
    // on its own.
    const std::string png = Immagine("PNG", 2).toHex().toStdString();
    TfEditor* editor = NuovoDocumento(contesto);
    editor->CaricaRTF("{\\rtf1\\ansi\\pard uno {\\pict\\pngblip\\picw1\\pich1 " +
                      Immagine("PNG", 1).toHex().toStdString() + "} due\\par}");
    // The caret goes to the end, so the paste lands after the picture the document already holds.
    editor->Editor().moveCursor(QTextCursor::End);
    QMimeData dati;
    dati.setData("text/rtf",
                 QByteArray::fromStdString("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0 {\\b tre} "
                                           "{\\pict\\pngblip\\picw2\\pich2 " +
                                           png + "}\\par}"));
    ASSERT_TRUE(editor->Incolla(dati, FormatoIncolla::Rtf));
    std::string rtf = editor->Editor().rtf();
    // Picture bytes are written in lines of hex.
    std::erase(rtf, '\n');
    // Both hex strings are searched only after newlines are removed, since the writer breaks
    // picture bytes across lines.
    EXPECT_NE(rtf.find(png), std::string::npos);
    EXPECT_NE(rtf.find(Immagine("PNG", 1).toHex().toStdString()), std::string::npos);
    EXPECT_NE(rtf.find("tre"), std::string::npos) << rtf;
    editor->ImpostaModificato(false);
}
