#pragma once

#include "app/finstandard.h"
#include "notes/segnalibri.h"

#include <QTreeWidget>

class ContestoApplicazione;
class QLineEdit;

// The bookmarks tree: captions edited in place, bookmarks moved by dragging inside it, and
// dragged out to other windows as their passage's text.
class VistaSegnalibri : public QTreeWidget {
    Q_OBJECT

public:
    explicit VistaSegnalibri(QWidget* parent);
    static constexpr int RuoloBrano = Qt::UserRole;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& voci) const override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    void Spostato();
};

// The bookmark manager: go to, add, rename, re-passage, move, delete, export and import
// bookmarks. The user's file is written when the window closes after changes (or by OK).
class TfSegnalibri : public TfFinStandard {
    Q_OBJECT

public:
    explicit TfSegnalibri(ContestoApplicazione& contesto, QWidget* owner = nullptr);

    // The user's bookmark file, and the supplied one shown while the user has none of their own.
    static QString FileUtente(const ContestoApplicazione& contesto);
    static QString FilePredefiniti(const ContestoApplicazione& contesto);

    void CaricaSegnalibri(const QString& file);
    // Stores the passage box and writes the whole tree; false after a warning.
    bool SalvaSegnalibri(const QString& file);
    bool Modificato() const { return modificato_; }

    void pulApriClick();
    void pulAggiungiClick();
    void pulModificaClick();
    void pulCancellaClick();
    void pulEsportaClick();
    void pulImportaClick();

signals:
    // The user's file was written: the bookmarks menu is to be built again.
    void SegnalibriSalvati();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<notes::Segnalibro> Albero() const;
    void Riempi(const std::vector<notes::Segnalibro>& radici);
    void Selezione(QTreeWidgetItem* attuale, QTreeWidgetItem* precedente);
    void MemorizzaBrano();

    ContestoApplicazione& contesto_;
    VistaSegnalibri* tvSL;
    QPushButton* pulApri;
    QPushButton* pulAggiungi;
    QPushButton* pulModifica;
    QPushButton* pulCancella;
    QPushButton* pulEsporta;
    QPushButton* pulImporta;
    QLineEdit* edBrano;
    bool modificato_ = false;
};

// Opens a browse window of the current translation at the first verse of a single passage; more
// passages, or an online translation, are shown with Show verses. A warning when nothing shows.
void VaiABrano(ContestoApplicazione& contesto, const QString& brano);

// Brings the open bookmark manager to the front, or opens one. None opens on a user's file too
// large to be read, which the manager could only write over: the user is told, and the file stays.
TfSegnalibri* ApriSegnalibri(ContestoApplicazione& contesto);
// The message that a bookmark file is too large to be read.
QString SegnalibriTroppoGrandi(const QString& file);

// Bookmark nodes as tree items and back.
void AggiungiNodi(QTreeWidgetItem* padre, QTreeWidget* albero, const std::vector<notes::Segnalibro>& segnalibri);
notes::Segnalibro NodoSegnalibro(const QTreeWidgetItem* voce);
