#include "shell/guida.h"

#include "app/tipofinestra.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace {

// The viewer's own buttons: Back, Forward, Contents, Index.
std::array<QString, 4> Pulsanti(const QString& lingua)
{
    if (lingua == "it")
        return {"&Indietro", "&Avanti", "&Sommario", "I&ndice"};
    if (lingua == "es")
        return {"&Atrás", "A&delante", "&Contenido", "Í&ndice"};
    if (lingua == "fr")
        return {"&Précédent", "&Suivant", "S&ommaire", "I&ndex"};
    if (lingua == "ro")
        return {"Î&napoi", "Î&nainte", "&Cuprins", "In&dex"};
    return {"&Back", "&Forward", "&Contents", "I&ndex"};
}

}  // namespace

TfGuida::TfGuida(const QString& cartella, const QString& lingua, QWidget* owner)
    : QWidget(owner, Qt::Window), cartella_(cartella), lingua_(lingua), browser_(new QTextBrowser(this))
{
    setObjectName("TfGuida");
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setObjectName("Pagina");
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({cartella_});
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser_->documentTitle()); });

    const auto testi = Pulsanti(lingua_);
    auto* indietro = new QPushButton(testi[0], this);
    auto* avanti = new QPushButton(testi[1], this);
    auto* sommario = new QPushButton(testi[2], this);
    auto* indice = new QPushButton(testi[3], this);
    connect(indietro, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(avanti, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, indietro, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, avanti, &QWidget::setEnabled);
    connect(sommario, &QPushButton::clicked, this, [this] { Mostra("index"); });
    connect(indice, &QPushButton::clicked, this, [this] { Mostra("indice"); });
    indietro->setEnabled(false);
    avanti->setEnabled(false);

    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* p : {indietro, avanti, sommario, indice})
        pulsanti->addWidget(p);
    pulsanti->addStretch(1);
    auto* tutto = new QVBoxLayout(this);
    tutto->addLayout(pulsanti);
    tutto->addWidget(browser_, 1);
    resize(640, 560);
}

QString TfGuida::PaginaDi(TipoFinestra tipo)
{
    switch (tipo) {
    case TipoFinestra::Sfogliare: return "sfogliare";
    default: return "index";
    }
}

QString TfGuida::Percorso(const QString& nome) const
{
    const QString tradotta = cartella_ + nome + "." + lingua_ + ".html";
    if (lingua_ != "en" && QFileInfo::exists(tradotta))
        return tradotta;
    return cartella_ + nome + ".html";
}

void TfGuida::Mostra(const QString& nome)
{
    browser_->setSource(QUrl::fromLocalFile(Percorso(nome)));
}
