#include "platform/ui/codificalingua.h"

#include <QFont>
#include <QLineEdit>
#include <QWidget>

namespace {

constexpr int LinguaEbraica = 100;
constexpr int LinguaGreca = 101;
constexpr int LinguaMongola = 110;
constexpr int LinguaRomena = 111;

QString Famiglia(int lingua)
{
    switch (lingua) {
    case LinguaGreca:
        return QStringLiteral("Greek");
    case LinguaEbraica:
        return QStringLiteral("Vodevedu");
    case LinguaMongola:
        return QStringLiteral("Saihan95");
    case LinguaRomena:
        return QStringLiteral("Dezedo");
    default:
        return {};
    }
}

}  // namespace

CodificaLingua::CodificaLingua(int lingua) : lingua_(lingua), coding_(Famiglia(lingua), 0) { }

QString CodificaLingua::DaMotore(std::string_view testo) const
{
    return coding_.decode(testo);
}

std::string CodificaLingua::AlMotore(const QString& testo) const
{
    std::string byte;
    byte.reserve(static_cast<std::size_t>(testo.size()));
    for (const QChar c : testo) {
        const int b = coding_.encode(c);
        byte += static_cast<char>(b < 0 ? '?' : b);
    }
    return byte;
}

void CodificaLingua::ImpostaFont(QWidget& finestra, const QFont& base) const
{
    const QString famiglia = Famiglia(lingua_);
    QFont font = base;
    if (!famiglia.isEmpty()) {
        font.setFamily(famiglia);
        // Greek and Hebrew letters are drawn small for their size: the text windows enlarge them.
        const double aggiunta = lingua_ == LinguaGreca ? 3 : lingua_ == LinguaEbraica ? 6 : 0;
        if (base.pointSizeF() > 0)
            font.setPointSizeF(base.pointSizeF() + aggiunta);
    }
    finestra.setFont(font);
}

void CodificaLingua::RiscriviDigitato(QLineEdit& casella) const
{
    if (Famiglia(lingua_).isEmpty())
        return;
    const QString testo = casella.text();
    const int cursore = casella.cursorPosition();
    std::string byte = AlMotore(testo);
    // The key just typed gives the byte it types in the font, as the font's own keyboard does
    // (":" a shewa in Hebrew); a character already shown stands for the byte it shows (":" the
    // search's skip operator).
    if (cursore > 0 && cursore <= testo.size() && testo[cursore - 1].unicode() < 0x80)
        byte[static_cast<std::size_t>(cursore - 1)] = static_cast<char>(testo[cursore - 1].unicode());
    const QString mostrato = DaMotore(byte);
    if (mostrato == testo)
        return;
    // One character for every byte: the caret stays where it was.
    casella.setText(mostrato);
    casella.setCursorPosition(cursore);
}
