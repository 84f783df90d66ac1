/*
 * Lists what paste special can offer for clipboard data and turns picture bytes into a document
 * picture. The MIME checks run in a fixed order, so a BMP on the clipboard yields both the DIB
 * entry and the general picture entry. ImmagineDaByte decodes the bytes and asks Qt's image reader
 * for their format. It keeps PNG and JPEG bytes as they came and re-encodes any other picture as
 * PNG.
 */
#include "editor/oggetti.h"

#include "platform/ui/rtftextdocument.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMimeData>

#include <algorithm>

namespace {

// Document pictures are measured in twips: 15 to a pixel at 96 per inch.
constexpr int kTwipsPerPixel = 15;

bool ImmagineBmp(const QMimeData& dati)
{
    return dati.hasFormat("image/bmp") || dati.hasFormat("image/x-bmp");
}

bool ImmagineQualsiasi(const QMimeData& dati)
{
    const QStringList formati = dati.formats();
    return std::any_of(formati.begin(), formati.end(), [](const QString& f) { return f.startsWith("image/"); });
}

}  // namespace

std::vector<VoceIncolla> VociIncollaSpeciale(const QMimeData& dati)
{
    std::vector<VoceIncolla> voci;
    if (dati.hasText())
        voci.push_back({FormatoIncolla::Testo, 2120, 2121});
    if (dati.hasFormat("text/rtf") || dati.hasFormat("application/rtf"))
        voci.push_back({FormatoIncolla::Rtf, 2122, 2123});
    if (ImmagineBmp(dati))
        voci.push_back({FormatoIncolla::Dib, 2128, 2129});
    if (ImmagineQualsiasi(dati))
        voci.push_back({FormatoIncolla::Immagine, 2130, 2131});
    return voci;
}

std::optional<platform::RtfPicture> ImmagineDaByte(const QByteArray& byte)
{
    // The size is checked before any decoding.
    if (byte.size() > kMassimoFileImmagine)
        return std::nullopt;
    const QImage immagine = platform::decodePicture(byte);
    if (immagine.isNull())
        return std::nullopt;
    // The reader sniffs the format from a device, so the bytes are wrapped in a read-only buffer.
    QBuffer buffer;
    buffer.setData(byte);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray formato = QImageReader(&buffer).format();
    platform::RtfPicture picture;
    QByteArray dati = byte;
    if (formato == "png") {
        picture.kind = platform::RtfPictureKind::Png;
    } else if (formato == "jpeg" || formato == "jpg") {
        picture.kind = platform::RtfPictureKind::Jpeg;
    } else {
        picture.kind = platform::RtfPictureKind::Png;
        dati.clear();
        QBuffer png(&dati);
        png.open(QIODevice::WriteOnly);
        immagine.save(&png, "PNG");
    }
    picture.width = immagine.width();
    picture.height = immagine.height();
    // For example, a 100 by 50 pixel picture gets a goal size of 1500 by 750 twips.
    picture.goalWidth = immagine.width() * kTwipsPerPixel;
    picture.goalHeight = immagine.height() * kTwipsPerPixel;
    picture.data.assign(dati.constData(), static_cast<size_t>(dati.size()));
    return picture;
}
