/*
 * Puts RTF on the clipboard under two RTF MIME types, together with a plain-text form. The plain
 * text comes from laying the RTF out in a QTextDocument and removing the object placeholders.
 */
#include "platform/ui/clipboard.h"

#include "platform/rtf/rtfreader.h"
#include "platform/ui/rtftextdocument.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

namespace platform {

void Clipboard::CopiaRtf(const std::string& rtf)
{
    QTextDocument shown;
    std::vector<RtfRun> objects;
    fillTextDocument(shown, readRtfOrText(rtf), objects);
    QString text = shown.toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);

    auto* data = new QMimeData;
    const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
    data->setData(QStringLiteral("text/rtf"), bytes);
    data->setData(QStringLiteral("application/rtf"), bytes);
    data->setText(text);
    // The clipboard takes ownership of data.
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace platform
