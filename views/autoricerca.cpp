/*
 * Builds a search expression from up to five rows and hands it back to the caller. The constructor
 * lays out the rows and, except for Mongolo and Romeno, splits the caller's expression into them.
 * Espressione joins the rows again as engine bytes, taking each language's operator characters
 * from CaratteriDi. The "(...)" button of a row opens a nested dialog of the same kind on that
 * row's text and puts its result in brackets. OK stores Espressione in the caller's string and
 * closes, and Esegui reports whether that happened.
 */
#include "views/autoricerca.h"

#include "app/contestoguida.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/linguaggioricerca.h"
#include "platform/ui/modale.h"
#include "platform/ui/testointerfaccia.h"

namespace {

constexpr int Ebraico = 100;
constexpr int Mongolo = 110;
constexpr int Romeno = 111;

// The characters of the language's search syntax, as engine bytes.
struct Caratteri {
    // The two pairs that enclose a bracketed group and a phrase. ScomponiEspressione strips them
    // from the outside, and Espressione and SottoEspressione add them back.
    char apriGruppo, chiudiGruppo, apriFrase, chiudiFrase;
    // Indexed by the row's kind combo (0..4). Entry 0 is empty, so a plain word gets no prefix.
    std::array<const char*, 5> prefissi;
    // Indexed by the relation combo (0..7). Entry 0 is the separator used when no relation is
    // chosen, and Espressione falls back to it for "followed by" in any order.
    std::array<const char*, 8> rapporti;
};

// Any language code other than Ebraico, Mongolo and Romeno gets the common table.
const Caratteri& CaratteriDi(int lingua)
{
    static const Caratteri comuni{
        '(', ')', '[', ']', {"", "/", "\\", "*", "#"}, {" ", "|", "~", "1", "2", "3", "9", ":"}};
    static const Caratteri ebraico{
        '\x84', '\x96', '\xD5', '\xC0', {"", "\xD6", " ", "\xA8", " "}, {" ", "{", "\xF4", "1", "2", "3", "9", "\xD4"}};
    static const Caratteri mongolo{
        '(', ')', '[', ']', {"", " ", " ", "0", " "}, {" ", ")", "(", "!", "1", "#", "*", "5"}};
    static const Caratteri romeno{
        '(', ')', '[', ']', {"", "/", "\\", "]", "#"}, {" ", "|", "~", "1", "2", "3", "9", ":"}};
    switch (lingua) {
    case Ebraico:
        return ebraico;
    case Mongolo:
        return mongolo;
    case Romeno:
        return romeno;
    default:
        return comuni;
    }
}

}  // namespace

// Risultato refers to the caller's string and is written only in bEseguiClick. codifica_ converts
// between interface text and engine bytes for this language.
TfAutoRicerca::TfAutoRicerca(const TSchemi* schemi, int lingua, QString& risultato, QWidget* owner)
    : TfFinStandard(owner, schemi), Risultato(risultato), Lingua(lingua), codifica_(lingua)
{
    ImpostaContestoGuida(*this, 5800);
    setObjectName("AutoRicerca");
    // The caller owns it and reads its result after it closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(TestoInterfaccia(3800));
    bEsegui->setText(TestoInterfaccia(50));
    bChiudi->setText(TestoInterfaccia(60));
    auto* label1 = new QLabel(TestoInterfaccia(3810), Bevel1);
    auto* griglia = new QGridLayout(Bevel1);
    griglia->addWidget(label1, 0, 0, 1, 4);
    const int tipi[] = {3820, 3821, 3822, 3823, 3824};
    const int rapporti[] = {3830, 3831, 3832, 3833, 3834, 3835, 3836, 3837};
    // Row r sits on grid row r+1 with its kind, word and "(...)" button. Only rows 1..4 get a
    // relation combo in column 0, so cbRapporto[0] stays null and is never read.
    for (int r = 0; r < 5; ++r) {
        const QString n = QString::number(r + 1);
        auto* tipo = new QComboBox(Bevel1);
        tipo->setObjectName("cbVocaroTipo" + n);
        for (int t : tipi)
            tipo->addItem(TestoInterfaccia(t));
        tipo->setToolTip(TestoInterfaccia(3829));
        cbVocaroTipo[size_t(r)] = tipo;
        auto* parola = new QLineEdit(Bevel1);
        parola->setObjectName("edVocaro" + n);
        parola->setToolTip(TestoInterfaccia(3840));
        codifica_.ImpostaFont(*parola, parola->font());
        // textEdited, unlike textChanged, is not emitted by setText. Text filled in by
        // ScomponiEspressione or butParentClick is therefore not rewritten a second time.
        connect(parola, &QLineEdit::textEdited, this, [this, parola] { codifica_.RiscriviDigitato(*parola); });
        edVocaro[size_t(r)] = parola;
        auto* parentesi = new QPushButton(QStringLiteral("(...)"), Bevel1);
        parentesi->setObjectName("butParent" + n);
        PulsanteStretto(*parentesi);
        griglia->addWidget(tipo, r + 1, 1);
        griglia->addWidget(parola, r + 1, 2);
        griglia->addWidget(parentesi, r + 1, 3);
        parentesi->setToolTip(TestoInterfaccia(3845));
        // r is captured by value, so each button reopens its own row.
        connect(parentesi, &QPushButton::clicked, this, [this, r] { butParentClick(r); });
        if (r == 0)
            continue;
        auto* rapporto = new QComboBox(Bevel1);
        rapporto->setObjectName("cbRapporto" + n);
        griglia->addWidget(rapporto, r + 1, 0);
        for (int t : rapporti)
            rapporto->addItem(TestoInterfaccia(t));
        rapporto->setToolTip(TestoInterfaccia(3839));
        cbRapporto[size_t(r)] = rapporto;
    }
    auto* bvOrdine = new QFrame(Bevel1);
    bvOrdine->setFrameShape(QFrame::Box);
    bvOrdine->setFrameShadow(QFrame::Sunken);
    auto* etiOrdine = new QLabel(TestoInterfaccia(3850), bvOrdine);
    rbOrdine1 = new QRadioButton(TestoInterfaccia(3860), bvOrdine);
    rbOrdine1->setObjectName("rbOrdine1");
    rbOrdine2 = new QRadioButton(TestoInterfaccia(3870), bvOrdine);
    rbOrdine2->setObjectName("rbOrdine2");
    auto* ordine = new QHBoxLayout(bvOrdine);
    ordine->addWidget(etiOrdine);
    ordine->addWidget(rbOrdine1, 1);
    ordine->addWidget(rbOrdine2, 1);
    griglia->addWidget(bvOrdine, 6, 0, 1, 4);
    griglia->setColumnStretch(2, 1);
    griglia->setRowStretch(7, 1);
    for (QRadioButton* rb : {rbOrdine1, rbOrdine2})
        rb->setToolTip(TestoInterfaccia(3851));
    // This default must be set before ScomponiEspressione, which switches to rbOrdine2 only when
    // it finds phrase delimiters.
    rbOrdine1->setChecked(true);
    // Mongolian and Romanian expressions use characters the parser does not read as operators.
    if (Lingua != Mongolo && Lingua != Romeno)
        ScomponiEspressione(risultato);
    connect(bEsegui, &QPushButton::clicked, this, &TfAutoRicerca::bEseguiClick);
    Impagina();
}

// The caller's expression is taken apart into the rows: at most one outer group pair is removed,
// then at most one phrase pair. After that the parser consumes an operator (from the second row
// on), a prefix and a term for each row until the text runs out.
void TfAutoRicerca::ScomponiEspressione(const QString& espressione)
{
    const Caratteri& c = CaratteriDi(Lingua);
    const std::string tutto = codifica_.AlMotore(espressione);
    std::string_view s = tutto;
    if (s.empty())
        return;
    // The group is stripped before the phrase, so an expression enclosed first by group and then
    // by phrase delimiters still opens in phrase order.
    if (s.size() >= 2 && s.front() == c.apriGruppo && s.back() == c.chiudiGruppo)
        s = s.substr(1, s.size() - 2);
    if (s.size() >= 2 && s.front() == c.apriFrase && s.back() == c.chiudiFrase) {
        s = s.substr(1, s.size() - 2);
        rbOrdine2->setChecked(true);
    }
    const LinguaggioRicerca parser(Lingua);
    for (size_t r = 0; r < 5 && (r == 0 || !s.empty()); ++r) {
        if (r > 0)
            cbRapporto[r]->setCurrentIndex(std::max(0, parser.EstraiOperatore(s) - 1));
        cbVocaroTipo[r]->setCurrentIndex(parser.EstraiPrefisso(s));
        if (r < 4) {
            edVocaro[r]->setText(codifica_.DaMotore(parser.EstraiTermine(s)));
        } else {
            // The fifth row takes everything left, in parentheses, so terms past the fifth survive
            // as one sub-expression.
            edVocaro[r]->setText("(" + codifica_.DaMotore(std::string(s)) + ")");
            s = {};
        }
    }
}

// Rows are read until the first empty one, and rows after it are ignored. With the common table,
// the words "a" and "b", relation 1, kind 0 and phrase order give "[a|b]".
QString TfAutoRicerca::Espressione() const
{
    const Caratteri& c = CaratteriDi(Lingua);
    std::string out;
    if (edVocaro[0]->text().isEmpty())
        return {};
    for (size_t r = 0; r < 5; ++r) {
        if (edVocaro[r]->text().isEmpty())
            break;
        if (r > 0) {
            int rapporto = cbRapporto[r]->currentIndex();
            // In any order, "followed by" is no more than "and".
            if (rapporto == 7 && rbOrdine1->isChecked())
                rapporto = 0;
            // The clamp turns -1, a combo with no current item, into entry 0.
            out += c.rapporti[size_t(std::clamp(rapporto, 0, 7))];
        }
        out += c.prefissi[size_t(std::clamp(cbVocaroTipo[r]->currentIndex(), 0, 4))];
        out += codifica_.AlMotore(edVocaro[r]->text());
    }
    // Mongolo never gets phrase delimiters.
    if (rbOrdine2->isChecked() && Lingua != Mongolo)
        out = c.apriFrase + out + c.chiudiFrase;
    return codifica_.DaMotore(out);
}

void TfAutoRicerca::butParentClick(int riga)
{
    QLineEdit* parola = edVocaro[size_t(riga)];
    parola->setText(SottoEspressione(parola->text()));
    // Kind 0 adds no prefix before the bracketed sub-expression.
    cbVocaroTipo[size_t(riga)]->setCurrentIndex(0);
}

// The nested dialog edits a copy, so cancelling returns the row's text unchanged. An accepted
// result is enclosed in group characters, or in "~" and "`" for Mongolo, unless it already starts
// with a phrase delimiter.
QString TfAutoRicerca::SottoEspressione(const QString& testo)
{
    QString t = testo;
    // Closed without OK, the nested search leaves the row as it was.
    TfAutoRicerca nidificata(Schemi, Lingua, t);
    if (ContestoGuidaServizi())
        nidificata.ImpostaGuida(*ContestoGuidaServizi(), ContestoGuida());
    if (!nidificata.Esegui())
        return testo;
    if (t.isEmpty())
        return t;
    const Caratteri& c = CaratteriDi(Lingua);
    if (Lingua == Mongolo)
        return "~" + t + "`";
    if (t.startsWith(codifica_.DaMotore(std::string(1, c.apriFrase))))
        return t;
    return codifica_.DaMotore(std::string(1, c.apriGruppo)) + t + codifica_.DaMotore(std::string(1, c.chiudiGruppo));
}

void TfAutoRicerca::bEseguiClick()
{
    // Risultato and accettato_ are set before close(), so Esegui sees the acceptance when the
    // modal run returns.
    Risultato = Espressione();
    accettato_ = true;
    close();
}

bool TfAutoRicerca::Esegui()
{
    // Reset so that a later run closed without OK returns false.
    accettato_ = false;
    EseguiModale(*this);
    return accettato_;
}
