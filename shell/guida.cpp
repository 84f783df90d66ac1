#include "shell/guida.h"

#include "platform/ui/testointerfaccia.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The user's collection of one help file (`nome`: the collection's name), in the cache folder:
// the help engine writes into it, and builds the full-text index beside it.
QString FileCollezione(const QString& nome)
{
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Quorel/help";
    QDir().mkpath(cartella);
    return cartella + "/" + nome + ".qhc";
}

// The full-text index the help engine keeps beside a collection.
QString CartellaIndice(const QString& collezione)
{
    const QFileInfo info(collezione);
    return info.absolutePath() + "/." + info.completeBaseName();
}

// A collection that does not open (damaged, or no collection at all), or that is older than the
// help file it holds (the program's pages installed anew), is dropped with its index, to be made
// again from the installed file.
void ScartaSeGuasta(const QString& collezione, const QString& file)
{
    if (!QFileInfo::exists(collezione))
        return;
    bool buona = QFileInfo(collezione).lastModified() >= QFileInfo(file).lastModified();
    if (buona) {
        QHelpEngineCore prova(collezione);
        prova.setReadOnly(false);
        buona = prova.setupData();
    }
    if (buona)
        return;
    QFile::remove(collezione);
    QDir(CartellaIndice(collezione)).removeRecursively();
}

// Registers `file` in the collection of `motore` unless it is there already from the same place:
// a help file moved elsewhere (another build, another install) replaces the old one.
QString RegistraGuida(QHelpEngine& motore, const QString& file)
{
    const QString spazio = QHelpEngineCore::namespaceName(file);
    const QString registrato = motore.documentationFileName(spazio);
    if (!registrato.isEmpty() && QFileInfo(registrato) != QFileInfo(file))
        motore.unregisterDocumentation(spazio);
    if (registrato.isEmpty() || QFileInfo(registrato) != QFileInfo(file))
        motore.registerDocumentation(file);
    return spazio;
}

}  // namespace

TBrowserGuida::TBrowserGuida(QHelpEngine& motore, QWidget* owner) : QTextBrowser(owner), motore_(motore) { }

QVariant TBrowserGuida::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == "qthelp")
        return motore_.fileData(name);
    return QTextBrowser::loadResource(type, name);
}

QString TfGuida::FileGuida(const QString& cartella, const QString& lingua)
{
    const QString file = cartella + "quorel-" + lingua + ".qch";
    return QFileInfo::exists(file) ? file : cartella + "quorel-en.qch";
}

TfGuida::TfGuida(const QString& cartella, const QString& lingua, QWidget* owner)
    : TfGuida(FileGuida(cartella, lingua), QFileInfo(FileGuida(cartella, lingua)).completeBaseName(), lingua, owner)
{
}

TfGuida::TfGuida(const QString& file, QWidget* owner)
    // Apart from the program's own collections, whatever the file is called.
    : TfGuida(file, "altra-" + QFileInfo(file).completeBaseName(), QString(), owner)
{
    // The first page of the contents, once they are made.
    QHelpContentModel* modello = motore_->contentModel();
    connect(modello, &QHelpContentModel::contentsCreated, this, [this, modello] {
        if (!browser_->source().isEmpty())
            return;
        if (const QHelpContentItem* voce = modello->contentItemAt(modello->index(0, 0)))
            browser_->setSource(voce->url());
    });
}

TfGuida::TfGuida(const QString& file, const QString& collezione, const QString& lingua, QWidget* owner)
    : QWidget(owner, Qt::Window), lingua_(lingua), file_(file), motore_(nullptr), schede_(new QTabWidget(this)),
      parola_(new QLineEdit(this)), browser_(nullptr)
{
    setObjectName("TfGuida");
    setAttribute(Qt::WA_DeleteOnClose);
    const QString fileCollezione = FileCollezione(collezione);
    ScartaSeGuasta(fileCollezione, file);
    motore_ = new QHelpEngine(fileCollezione, this);
    // The collection is the program's own: it registers the help file and keeps the search index.
    motore_->setReadOnly(false);
    // Made before the set-up, so that it indexes what the set-up registers.
    QHelpSearchEngine* ricerca = motore_->searchEngine();
    const bool aperta = motore_->setupData();
    spazio_ = RegistraGuida(*motore_, file);
    pronta_ = aperta && !motore_->documentationFileName(spazio_).isEmpty();

    browser_ = new TBrowserGuida(*motore_, this);
    browser_->setObjectName("Pagina");
    browser_->setOpenExternalLinks(true);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(browser_->documentTitle()); });

    // Contents.
    QHelpContentWidget* sommario = motore_->contentWidget();
    connect(sommario, &QHelpContentWidget::linkActivated, browser_,
            [this](const QUrl& url) { browser_->setSource(url); });
    // A single click opens the topic too, where the style asks for a double one.
    connect(sommario, &QHelpContentWidget::clicked, browser_, [this](const QModelIndex& voce) {
        const QHelpContentItem* argomento = motore_->contentModel()->contentItemAt(voce);
        if (argomento && argomento->url() != browser_->source())
            browser_->setSource(argomento->url());
    });
    // The contents follow the page shown, also when they are made after it.
    auto segui = [sommario](const QUrl& pagina) {
        const QModelIndex voce = sommario->indexOf(pagina.adjusted(QUrl::RemoveFragment));
        if (voce.isValid())
            sommario->setCurrentIndex(voce);
    };
    connect(motore_->contentModel(), &QHelpContentModel::contentsCreated, sommario, [this, sommario, segui] {
        sommario->expandAll();
        segui(browser_->source());
    });
    connect(browser_, &QTextBrowser::sourceChanged, sommario, segui);

    // Keyword index: typing narrows the list, Enter or a click opens the keyword's page.
    auto* indice = new QWidget;
    QHelpIndexWidget* parole = motore_->indexWidget();
    auto* etiParola = new QLabel(TestoInterfaccia(786), indice);
    etiParola->setBuddy(parola_);
    connect(parola_, &QLineEdit::textChanged, parole, [parole](const QString& testo) { parole->filterIndices(testo); });
    connect(parola_, &QLineEdit::returnPressed, parole, &QHelpIndexWidget::activateCurrentItem);
    auto apri = [this](const QList<QHelpLink>& pagine) {
        if (!pagine.isEmpty())
            browser_->setSource(pagine.first().url);
    };
    connect(parole, &QHelpIndexWidget::documentActivated, this,
            [apri](const QHelpLink& pagina, const QString&) { apri({pagina}); });
    connect(parole, &QHelpIndexWidget::documentsActivated, this,
            [apri](const QList<QHelpLink>& pagine, const QString&) { apri(pagine); });
    auto* strati = new QVBoxLayout(indice);
    strati->addWidget(etiParola);
    strati->addWidget(parola_);
    strati->addWidget(parole, 1);

    // Full-text search: the pages that hold the words, best first.
    auto* cerca = new QWidget;
    auto* domanda = new QLineEdit(cerca);
    domanda->setObjectName("Domanda");
    auto* etiDomanda = new QLabel(TestoInterfaccia(787), cerca);
    etiDomanda->setBuddy(domanda);
    auto* trova = new QPushButton(TestoInterfaccia(788), cerca);
    auto* risultati = new QListWidget(cerca);
    risultati->setObjectName("Risultati");
    auto avvia = [ricerca, domanda] {
        if (!domanda->text().trimmed().isEmpty())
            ricerca->search(domanda->text());
    };
    connect(domanda, &QLineEdit::returnPressed, this, avvia);
    connect(trova, &QPushButton::clicked, this, avvia);
    connect(ricerca, &QHelpSearchEngine::searchingFinished, risultati, [ricerca, risultati](int quanti) {
        risultati->clear();
        for (const QHelpSearchResult& r : ricerca->searchResults(0, quanti)) {
            auto* voce = new QListWidgetItem(r.title(), risultati);
            voce->setData(Qt::UserRole, r.url());
        }
        if (quanti == 0)
            new QListWidgetItem(TestoInterfaccia(789), risultati);
    });
    connect(risultati, &QListWidget::itemActivated, this, [this](QListWidgetItem* voce) {
        if (const QUrl url = voce->data(Qt::UserRole).toUrl(); url.isValid())
            browser_->setSource(url);
    });
    auto* righe = new QVBoxLayout(cerca);
    auto* riga = new QHBoxLayout;
    riga->addWidget(domanda, 1);
    riga->addWidget(trova);
    righe->addWidget(etiDomanda);
    righe->addLayout(riga);
    righe->addWidget(risultati, 1);

    schede_->addTab(sommario, TestoInterfaccia(783));
    schede_->addTab(indice, TestoInterfaccia(784));
    schede_->addTab(cerca, TestoInterfaccia(785));

    auto* indietro = new QPushButton(TestoInterfaccia(781), this);
    auto* avanti = new QPushButton(TestoInterfaccia(782), this);
    connect(indietro, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(avanti, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, indietro, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, avanti, &QWidget::setEnabled);
    indietro->setEnabled(false);
    avanti->setEnabled(false);

    auto* destra = new QWidget;
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(indietro);
    pulsanti->addWidget(avanti);
    pulsanti->addStretch(1);
    auto* colonna = new QVBoxLayout(destra);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addLayout(pulsanti);
    colonna->addWidget(browser_, 1);

    auto* divisore = new QSplitter(this);
    divisore->addWidget(schede_);
    divisore->addWidget(destra);
    divisore->setStretchFactor(1, 1);
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(divisore);
    resize(900, 640);
    divisore->setSizes({260, 640});
}

void TfGuida::Mostra(const QString& argomento)
{
    const int cancelletto = argomento.indexOf('#');
    QUrl url("qthelp://" + spazio_ + "/doc/" + argomento.left(cancelletto) + ".html");
    if (cancelletto >= 0)
        url.setFragment(argomento.mid(cancelletto + 1));
    browser_->setSource(url);
}

void TfGuida::MostraIndice()
{
    schede_->setCurrentIndex(1);
    parola_->clear();
    parola_->setFocus();
}
