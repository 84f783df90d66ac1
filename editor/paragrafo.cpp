/*
 * Edits a paragraph's indents, alignment and bullets, converting lengths between document pixels,
 * points in AttributiParagrafo and centimetres in the dialog. AttributiDi reads a block format
 * into points, and ApplicaAttributi writes them back as pixels. TfParagrafo shows the attributes
 * in centimetres and filters the keys its boxes take. On OK it turns the typed centimetres into
 * whole points and writes them into the caller's struct. Esegui waits in a nested event loop that
 * the Chiuso signal from closeEvent ends.
 */
#include "editor/paragrafo.h"

#include "app/contestoguida.h"
#include "platform/ui/nestedwait.h"
#include "platform/ui/testointerfaccia.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Document lengths are pixels at 96 per inch: three quarters of a point each.
constexpr double kPuntiPerPixel = 0.75;

QString Numero(double valore)
{
    // Up to ten significant digits in the current locale, so 1.25 shows as "1,25" where the comma
    // is the decimal separator.
    return QLocale().toString(valore, 'g', 10);
}

// Lengths read back from pixels, to a thousandth of a point: the indent steps truncate them.
double Arrotonda(double punti)
{
    // For example, 18.0000004 points reads back as 18.
    return std::round(punti * 1000) / 1000;
}

double Leggi(const QLineEdit& campo)
{
    bool ok = false;
    const double valore = QLocale().toDouble(campo.text(), &ok);
    // Text that does not parse reads as zero.
    return ok ? valore : 0;
}

}  // namespace

double Centimetri(double punti)
{
    // For example, 36 points is 1.27 cm; times 20 gives 25.4, plus 0.5 floors to 25, so the result
    // is 1.25 cm.
    return std::floor(punti * 2.54 / 72 * 20 + 0.5) * 0.05;
}

int Punti(double centimetri)
{
    // 0.3937… is inches per centimetre. For example, 1.25 cm is 35.43 points, plus 0.5 floors to
    // 35, so 36 points shown as 1.25 come back as 35.
    return static_cast<int>(std::floor(centimetri * 72 * 0.39370078740157477 + 0.5));
}

AttributiParagrafo AttributiDi(const QTextBlockFormat& formato, bool elenco)
{
    AttributiParagrafo a;
    const Qt::Alignment allinea = formato.alignment();
    a.allineamento = (allinea & Qt::AlignHCenter) ? Allineamento::Centro
        : (allinea & Qt::AlignRight)              ? Allineamento::Destra
                                                  : Allineamento::Sinistra;
    a.elenco = elenco;
    a.primaRiga = Arrotonda((formato.leftMargin() + formato.textIndent()) * kPuntiPerPixel);
    a.scarto = Arrotonda(-formato.textIndent() * kPuntiPerPixel);
    a.destra = Arrotonda(formato.rightMargin() * kPuntiPerPixel);
    return a;
}

void ApplicaAttributi(QTextBlockFormat& formato, const AttributiParagrafo& a)
{
    switch (a.allineamento) {
    case Allineamento::Sinistra:
        // AlignAbsolute keeps left and right literal, so they do not swap in right-to-left text.
        formato.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        break;
    case Allineamento::Centro:
        formato.setAlignment(Qt::AlignHCenter);
        break;
    case Allineamento::Destra:
        formato.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        break;
    }
    // This is the inverse of AttributiDi: 18 and 18 points give back a left margin of 48 px and a
    // text indent of -24 px.
    formato.setLeftMargin((a.primaRiga + a.scarto) / kPuntiPerPixel);
    formato.setTextIndent(-a.scarto / kPuntiPerPixel);
    formato.setRightMargin(a.destra / kPuntiPerPixel);
}

TfParagrafo::TfParagrafo(AttributiParagrafo& paragrafo, bool& annullato, const TSchemi* schemi)
    : TfFinStandard(nullptr, schemi), Paragrafo(paragrafo), Annullato(annullato)
{
    ImpostaContestoGuida(*this, 6100);
    setObjectName("fParagrafo");
    // The dialog is not deleted on close, so whoever created it keeps owning it after Esegui
    // returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Set before anything else can happen, so every close other than OK reads as cancelled.
    Annullato = true;
    setWindowTitle(TestoInterfaccia(2300));
    bEsegui->setText(TestoInterfaccia(50));
    bChiudi->setText(TestoInterfaccia(60));

    auto* griglia = new QGridLayout(Bevel1);
    auto cornice = [this, griglia](const char* nome, int colonna) {
        auto* f = new QFrame(Bevel1);
        f->setObjectName(nome);
        f->setFrameShape(QFrame::Box);
        f->setFrameShadow(QFrame::Sunken);
        griglia->addWidget(f, 1, colonna);
        return f;
    };
    QFrame* bvRientri = cornice("bvRientri", 0);
    QFrame* bvAllinea = cornice("bvAllinea", 1);
    auto etichetta = [](const char* nome, int testo, QWidget* dove) {
        auto* l = new QLabel(TestoInterfaccia(testo), dove);
        l->setObjectName(nome);
        return l;
    };
    griglia->addWidget(etichetta("etiRientri", 2310, Bevel1), 0, 0);
    griglia->addWidget(etichetta("etiAllinea", 2340, Bevel1), 0, 1);
    auto* rientri = new QGridLayout(bvRientri);
    auto campo = [&](const char* nome, const char* nomeEtichetta, int testo, int suggerimento, int riga) {
        auto* e = new QLineEdit(bvRientri);
        e->setObjectName(nome);
        e->setMaximumWidth(std::max(49, e->fontMetrics().horizontalAdvance(QStringLiteral("-00,00")) + 12));
        e->setToolTip(TestoInterfaccia(suggerimento));
        // Each box sends its keys through eventFilter below.
        e->installEventFilter(this);
        QLabel* l = etichetta(nomeEtichetta, testo, bvRientri);
        l->setBuddy(e);
        rientri->addWidget(l, riga, 0);
        rientri->addWidget(e, riga, 1);
        return e;
    };
    edSinistra = campo("edSinistra", "etiSinistra", 2320, 2321, 0);
    edPrima = campo("edPrima", "etiPrima", 2333, 2335, 1);
    edDestra = campo("edDestra", "etiDestra", 2336, 2337, 2);
    // A wider or taller window gives the room after the boxes, which stay by their labels.
    rientri->setColumnStretch(2, 1);
    rientri->setRowStretch(3, 1);
    auto* allinea = new QVBoxLayout(bvAllinea);
    auto scelta = [bvAllinea, allinea](const char* nome, int testo) {
        auto* r = new QRadioButton(TestoInterfaccia(testo), bvAllinea);
        r->setObjectName(nome);
        r->setToolTip(TestoInterfaccia(2341));
        allinea->addWidget(r);
        return r;
    };
    rbAllinea1 = scelta("rbAllinea1", 2350);
    rbAllinea2 = scelta("rbAllinea2", 2353);
    rbAllinea3 = scelta("rbAllinea3", 2356);
    cbPuntiElenco = new QCheckBox(TestoInterfaccia(2360), Bevel1);
    cbPuntiElenco->setObjectName("cbPuntiElenco");
    cbPuntiElenco->setToolTip(TestoInterfaccia(2361));
    griglia->addWidget(cbPuntiElenco, 2, 0, 1, 2);
    griglia->setRowStretch(3, 1);

    rbAllinea1->setChecked(paragrafo.allineamento == Allineamento::Sinistra);
    rbAllinea2->setChecked(paragrafo.allineamento == Allineamento::Centro);
    rbAllinea3->setChecked(paragrafo.allineamento == Allineamento::Destra);
    cbPuntiElenco->setChecked(paragrafo.elenco);
    // The left box shows where following lines start, as the sum of two separately rounded values.
    // For example, 18 and 18 points show as 0.65 + 0.65 = 1.3, and the first-line box shows -0.65.
    edSinistra->setText(Numero(Centimetri(paragrafo.scarto) + Centimetri(paragrafo.primaRiga)));
    edPrima->setText(Numero(-Centimetri(paragrafo.scarto)));
    edDestra->setText(Numero(Centimetri(paragrafo.destra)));
    connect(bEsegui, &QPushButton::clicked, this, &TfParagrafo::bEseguiClick);
    Impagina();
}

bool TfParagrafo::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return TfFinStandard::eventFilter(oggetto, evento);
    auto* tasto = static_cast<QKeyEvent*>(evento);
    const QString testo = tasto->text();
    // Keys with no text, Backspace and non-printing text go on to the box untouched.
    if (testo.isEmpty() || tasto->key() == Qt::Key_Backspace || !testo.at(0).isPrint())
        return false;  // editing and moving keys
    const QChar c = testo.at(0);
    // A comma or a period types the locale's decimal separator, whichever one the locale uses.
    if (c == ',' || c == '.') {
        static_cast<QLineEdit*>(oggetto)->insert(QLocale().decimalPoint());
        return true;
    }
    // Any printable character other than a digit or minus is swallowed.
    return !(c.isDigit() || c == '-');
}

void TfParagrafo::bEseguiClick()
{
    Paragrafo.allineamento = rbAllinea2->isChecked() ? Allineamento::Centro
        : rbAllinea3->isChecked()                    ? Allineamento::Destra
                                                     : Allineamento::Sinistra;
    Paragrafo.elenco = cbPuntiElenco->isChecked();
    const int sinistra = Punti(Leggi(*edSinistra));
    const int prima = Punti(Leggi(*edPrima));
    // For example, typing 1.3 and -0.65 cm gives sinistra 37 points and prima -18, so primaRiga is
    // 19 and scarto is 18.
    Paragrafo.primaRiga = sinistra + prima;
    Paragrafo.scarto = -prima;
    Paragrafo.destra = Punti(Leggi(*edDestra));
    Annullato = false;
    close();
}

void TfParagrafo::Esegui()
{
    // Centred on the primary screen when there is one; otherwise left where it stands.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
    show();
    // The caller goes on once the window closes: what the events let go meanwhile goes after.
    const platform::NestedWait attesa;
    QEventLoop ciclo;
    connect(this, &TfParagrafo::Chiuso, &ciclo, &QEventLoop::quit);
    // Returns once Chiuso quits the loop, whatever closed the window.
    ciclo.exec();
}

void TfParagrafo::closeEvent(QCloseEvent* event)
{
    TfFinStandard::closeEvent(event);
    emit Chiuso();
}
