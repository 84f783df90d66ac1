/*
 * Checks that copying RTF puts the exact RTF bytes on the system clipboard together with a
 * plain-text rendering, in which the RTF paragraph mark becomes a newline.
 */
#include "app/appunti.h"
#include "tests/support/rtfdati.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <gtest/gtest.h>

TEST(AppuntiSistema, CopiaRtfGivesRtfAndText)
{
    TAppuntiSistema clipboard;
    const std::string rtf = testsupport::rtfBody("Gv 3:16 \xe8\\par fine");
    clipboard.CopiaRtf(rtf);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->data("text/rtf").toStdString(), rtf);
    EXPECT_EQ(data->text(), QString::fromUtf16(u"Gv 3:16 \u00E8\nfine"));
}
