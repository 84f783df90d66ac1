/*
 * Checks RiceviSegnalibri on a QLineEdit by sending it a drag-enter and a drop event built by
 * hand, once for each of four cases. The cases vary whether the MIME data holds a bookmark made by
 * MettiSegnalibro, which drop actions are offered, and whether the box is enabled. Each case then
 * checks that both events were accepted or both refused, what the callback collected, that the
 * box's text stayed unchanged, that an accepted drop became a copy, and what BranoSegnalibro reads
 * back from the data.
 */
#include "app/segnalibrotrascinato.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <gtest/gtest.h>

#include <memory>

// A widget takes a bookmark's passage only as a copy, only while enabled, and never plain text:
// the drop of plain text would otherwise end up in the box as the widget's own handling does.
TEST(SegnalibroTrascinato, OnlyABookmarkCopiedOntoAnEnabledWidgetIsTaken)
{
    // Each row holds a label for the failure messages, whether the passage goes in as a bookmark
    // or as plain text, the actions the drag offers, the box's enabled state, and whether both
    // events must be taken.
    const struct {
        const char* caso;
        bool segnalibro;
        Qt::DropActions azioni;
        bool attivo;
        bool preso;
    } casi[] = {
        {"bookmark", true, Qt::CopyAction | Qt::MoveAction, true, true},
        {"bookmark that can only move", true, Qt::MoveAction, true, false},
        {"plain text", false, Qt::CopyAction | Qt::MoveAction, true, false},
        {"bookmark on a disabled box", true, Qt::CopyAction | Qt::MoveAction, false, false},
    };
    for (const auto& c : casi) {
        // A fresh box is made for each case, so a handler installed in an earlier pass can never
        // collect this case's drop.
        QLineEdit casella("prima");
        casella.setEnabled(c.attivo);
        QStringList presi;
        RiceviSegnalibri(casella, [&](const QString& brano) { presi.append(brano); });
        QMimeData dati;
        if (c.segnalibro)
            MettiSegnalibro(dati, "Gv 3:16");
        else
            dati.setText("Gv 3:16");

        // The events are delivered straight to the box with no real drag behind them, so
        // acceptance is read off each event as soon as sendEvent returns.
        QDragEnterEvent entra(QPoint(2, 2), c.azioni, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&casella, &entra);
        EXPECT_EQ(entra.isAccepted(), c.preso) << c.caso;
        QDropEvent lascia(QPointF(2, 2), c.azioni, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&casella, &lascia);
        EXPECT_EQ(lascia.isAccepted(), c.preso) << c.caso;
        EXPECT_EQ(presi, c.preso ? QStringList{"Gv 3:16"} : QStringList{}) << c.caso;
        EXPECT_EQ(casella.text(), "prima") << c.caso << ": the box's own handling never runs";
        if (c.preso) {
            EXPECT_EQ(lascia.dropAction(), Qt::CopyAction) << c.caso;
        }
        // Only data filled by MettiSegnalibro yields a passage; the same words set as plain text
        // give nullopt.
        EXPECT_EQ(BranoSegnalibro(&dati), c.segnalibro ? std::optional<QString>("Gv 3:16") : std::nullopt) << c.caso;
    }
}
