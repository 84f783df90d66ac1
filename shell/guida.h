#pragma once

#include <QTextBrowser>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

// The program's help: one compiled help file a language ("quorel-<language>.qch" in the help
// folder), shown in a viewer with contents, keyword index, full-text search, Back and Forward. The
// collection that holds the file, with its search index, lives in the user's cache folder, as the
// install folder may be read-only.
class TfGuida : public QWidget {
    Q_OBJECT

public:
    // `cartella`: the folder of the compiled help files, ending in "/"; `lingua`: the interface
    // language's code ("it", "en", "es", "fr", "ro"), English where its file is missing.
    TfGuida(const QString& cartella, const QString& lingua, QWidget* owner = nullptr);
    // Another help file (`file`, a compiled help file), opened at the first page of its contents.
    TfGuida(const QString& file, QWidget* owner);

    // Shows the topic `argomento`: a page name, with "#part" for a part of a page.
    void Mostra(const QString& argomento);
    // The keyword index with nothing typed, ready for a keyword.
    void MostraIndice();

    // Whether the help file could be set up: false when its collection could not be made, and
    // the viewer then has nothing to show.
    bool Pronta() const { return pronta_; }

    QTextBrowser* Browser() const { return browser_; }
    QHelpEngine* Motore() const { return motore_; }
    QTabWidget* Schede() const { return schede_; }
    QLineEdit* Parola() const { return parola_; }
    // The language asked for at construction; empty for another help file.
    const QString& Lingua() const { return lingua_; }
    // The compiled help file shown.
    const QString& File() const { return file_; }

    // The compiled help file of `lingua` in `cartella`: English when `lingua` has none.
    static QString FileGuida(const QString& cartella, const QString& lingua);

private:
    TfGuida(const QString& file, const QString& collezione, const QString& lingua, QWidget* owner);

    QString lingua_;
    QString file_;
    QHelpEngine* motore_;
    QString spazio_;
    bool pronta_ = false;
    QTabWidget* schede_;
    QLineEdit* parola_;
    QTextBrowser* browser_;
};

// The page pane: reads the pages and their pictures out of the help engine.
class TBrowserGuida : public QTextBrowser {
    Q_OBJECT

public:
    TBrowserGuida(QHelpEngine& motore, QWidget* owner);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngine& motore_;
};
