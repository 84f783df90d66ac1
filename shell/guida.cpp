#include "shell/guida.h"

#include "app/tipofinestra.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TfGuida::TfGuida(const QString& cartella, bool italiano, QWidget* owner)
    : QWidget(owner, Qt::Window), cartella_(cartella), italiano_(italiano), browser_(new QTextBrowser(this))
{
    setObjectName("TfGuida");
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setObjectName("Pagina");
    browser_->setOpenExternalLinks(true);
    browser_->setSearchPaths({cartella_});
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser_->documentTitle()); });

    auto* indietro = new QPushButton(italiano_ ? "&Indietro" : "&Back", this);
    auto* avanti = new QPushButton(italiano_ ? "&Avanti" : "&Forward", this);
    auto* sommario = new QPushButton(italiano_ ? "&Sommario" : "&Contents", this);
    auto* indice = new QPushButton(italiano_ ? "I&ndice" : "I&ndex", this);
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
    const QString italiana = cartella_ + nome + ".it.html";
    if (italiano_ && QFileInfo::exists(italiana))
        return italiana;
    return cartella_ + nome + ".html";
}

void TfGuida::Mostra(const QString& nome)
{
    browser_->setSource(QUrl::fromLocalFile(Percorso(nome)));
}
