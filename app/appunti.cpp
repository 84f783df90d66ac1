/*
 * Puts an RTF document on the system clipboard both as raw bytes under two RTF MIME types and as
 * the plain text it shows once read into a text document.
 */
#include "app/appunti.h"

#include "platform/rtf/rtfreader.h"
#include "platform/ui/rtftextdocument.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

void TAppuntiSistema::CopiaRtf(const std::string& rtf)
{
    QTextDocument shown;
    std::vector<platform::RtfRun> objects;
    platform::fillTextDocument(shown, platform::readRtfOrText(rtf), objects);
    // QTextDocument's characterCount includes the closing paragraph separator, so the range ends
    // one short of it.
    QString text = platform::plainText(shown, 0, shown.characterCount() - 1);
    // Embedded objects appear as replacement characters in the shown text, so they are dropped
    // from the plain copy.
    text.remove(QChar::ObjectReplacementCharacter);

    auto* data = new QMimeData;
    const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
    data->setData(QStringLiteral("text/rtf"), bytes);
    data->setData(QStringLiteral("application/rtf"), bytes);
    data->setText(text);
    // The clipboard takes ownership of the QMimeData.
    QGuiApplication::clipboard()->setMimeData(data);
}
