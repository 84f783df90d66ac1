#pragma once

#include <QWidget>

class QTextBrowser;
enum class TipoFinestra : int;

// The program's help: HTML pages in the install folder's help/ ("nome.html" in English,
// "nome.it.html", "nome.es.html", ... in the other interface languages), shown in one viewer window
// with Back, Forward, Contents and Index.
class TfGuida : public QWidget {
    Q_OBJECT

public:
    // `cartella`: the help folder, ending in "/"; `lingua`: the interface language's code ("it",
    // "en", "es", "fr", "ro"), whose pages are shown where there are.
    TfGuida(const QString& cartella, const QString& lingua, QWidget* owner = nullptr);

    // Shows the page `nome` ("index", "indice", "lezioni", or a window's page).
    void Mostra(const QString& nome);
    QTextBrowser* Browser() const { return browser_; }

    // The page of a window kind; "index" for a kind without a page of its own.
    static QString PaginaDi(TipoFinestra tipo);

private:
    QString Percorso(const QString& nome) const;

    QString cartella_;
    QString lingua_;
    QTextBrowser* browser_;
};
