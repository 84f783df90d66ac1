/*
 * Applies JScript conditional compilation to a script's text: once @cc_on is met, @if, @elif,
 * @else and @end choose branches, @set stores variables, and @name in the code is written as its
 * value. Compilatore walks the text once, copying what is kept and turning the rest into blanks
 * with line ends kept, so the script's lines keep their numbers. Conditions and @set values go to
 * the caller's valuta after each @name in them is replaced by its stored value. Outside
 * conditional comments, whatever OltreLetteraleJScript reports at the current place is copied in
 * one piece, so an @ there starts nothing.
 */
#include "automation/jscript/compilazionecondizionale.h"

#include "automation/jscript/scansionejscript.h"

#include <QHash>

#include <vector>

namespace {

class Compilatore {
public:
    Compilatore(const QString& codice, const std::function<QString(const QString&)>& valuta)
        : s_(codice), valuta_(valuta)
    {
    }

    QString Esegui()
    {
        out_.reserve(s_.size());
        while (i_ < s_.size()) {
            // Order matters: inside a conditional comment its end is looked for first, then the
            // opening of one, then a directive, then plain text.
            if (commento_ != Commento::Nessuno && Chiude())
                continue;
            const QStringView tre = QStringView(s_).mid(i_, 3);
            if (commento_ == Commento::Nessuno && (tre == QLatin1String("/*@") || tre == QLatin1String("//@")) &&
                (acceso_ || QStringView(s_).mid(i_ + 3, 5) == QLatin1String("cc_on"))) {
                acceso_ = true;
                commento_ = s_[i_ + 1] == '*' ? Commento::Blocco : Commento::Riga;
                // "/*@if" opens the comment and holds the directive @if.
                Salta(i_ + 3 < s_.size() && LetteraNomeJScript(s_[i_ + 3]) ? 2 : 3);
                continue;
            }
            if (s_[i_] == '@' && (acceso_ || QStringView(s_).mid(i_ + 1, 5) == QLatin1String("cc_on"))) {
                acceso_ = true;
                Direttiva();
                continue;
            }
            const qsizetype oltre =
                commento_ == Commento::Nessuno ? OltreLetteraleJScript(s_, i_, RegExpQui()) : OltreStringa();
            // At least one character is taken each time, so the loop always moves on.
            Copia(std::max(oltre, i_ + 1) - i_);
        }
        return out_;
    }

private:
    enum class Commento { Nessuno, Blocco, Riga };
    // One @if: whether a branch was taken, whether the current one is, whether the @if itself is.
    struct Ramo {
        bool preso, attivo, genitore;
    };

    // With no @if open, everything is kept.
    bool Attivo() const { return rami_.empty() || rami_.back().attivo; }

    // Inside a conditional comment only strings are skipped whole: its end is looked for.
    qsizetype OltreStringa() const
    {
        const QChar c = s_[i_];
        // Not at a quote, it returns i_, and the caller takes one character.
        return c == '"' || c == '\'' || c == '`' ? OltreLetteraleJScript(s_, i_, false) : i_;
    }

    // Whether a "/" here starts a regular expression: as the code written so far reads.
    bool RegExpQui()
    {
        if (s_[i_] != '/')
            return false;
        // ScansioneJScript reads out_, the text as kept so far; branches left out appear there
        // only as blanks.
        contesto_.AvantiFino(out_.size());
        return contesto_.RegExpQui();
    }

    // Ends a conditional comment at "@*/" or "*/", or at the end of its line.
    bool Chiude()
    {
        // A line comment ends at the newline, which is not consumed: returning false lets it be
        // copied as plain text.
        if (commento_ == Commento::Riga) {
            if (s_[i_] == '\n')
                commento_ = Commento::Nessuno;
            return false;
        }
        for (const QLatin1String fine : {QLatin1String("@*/"), QLatin1String("*/")}) {
            if (QStringView(s_).mid(i_, fine.size()) == fine) {
                commento_ = Commento::Nessuno;
                Salta(fine.size());
                return true;
            }
        }
        return false;
    }

    // The next `n` characters: as they are in a branch that is kept, as blanks otherwise.
    void Copia(qsizetype n)
    {
        if (!Attivo()) {
            Salta(n);
            return;
        }
        out_ += QStringView(s_).mid(i_, n);
        i_ += n;
    }

    // The next `n` characters as blanks, line ends kept.
    void Salta(qsizetype n)
    {
        for (const QChar c : QStringView(s_).mid(i_, n))
            out_ += c == '\n' || c == '\r' ? c : QChar(' ');
        i_ += n;
    }

    QString Nome()
    {
        qsizetype j = i_;
        while (j < s_.size() && LetteraNomeJScript(s_[j]))
            ++j;
        const QString nome = s_.mid(i_, j - i_);
        Salta(j - i_);
        return nome;
    }

    void Spazi()
    {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t'))
            Salta(1);
    }

    // The condition in brackets after @if or @elif.
    bool Condizione()
    {
        Spazi();
        if (i_ >= s_.size() || s_[i_] != '(')
            return false;
        // Brackets are matched by depth; with no match j reaches the end and the rest of the text
        // is taken as the condition.
        int profondita = 0;
        qsizetype j = i_;
        for (; j < s_.size(); ++j) {
            if (s_[j] == '(')
                ++profondita;
            else if (s_[j] == ')' && --profondita == 0)
                break;
        }
        const QString condizione = s_.mid(i_, j + 1 - i_);
        Salta(std::min(j + 1, s_.size()) - i_);
        const QString valore = valuta_(Sostituisci(condizione));
        // The answer's text is compared with the forms JavaScript's false values print as; any
        // other answer, such as "1" or "true", takes the branch.
        static const QStringList falsi = {"false", "0", "-0", "NaN", "", "null", "undefined"};
        return !falsi.contains(valore);
    }

    // @set @name = value, the value up to the end of the line or of the comment.
    void Imposta()
    {
        Spazi();
        if (i_ >= s_.size() || s_[i_] != '@')
            return;
        Salta(1);
        const QString nome = Nome();
        Spazi();
        if (i_ >= s_.size() || s_[i_] != '=')
            return;
        Salta(1);
        qsizetype j = i_;
        while (j < s_.size() && s_[j] != '\n' && s_[j] != '\r' && QStringView(s_).mid(j, 3) != QLatin1String("@*/"))
            ++j;
        const QString espressione = s_.mid(i_, j - i_);
        Salta(j - i_);
        // In a branch left out the text is still consumed, but the variable is not set.
        if (Attivo())
            variabili_.insert(nome, valuta_(Sostituisci(espressione)));
    }

    QString Valore(const QString& nome) const { return variabili_.value(nome, QStringLiteral("NaN")); }

    // The expression with each @name in its value.
    QString Sostituisci(const QString& espressione) const
    {
        QString risultato;
        for (qsizetype j = 0; j < espressione.size(); ++j) {
            if (espressione[j] != '@') {
                risultato += espressione[j];
                continue;
            }
            qsizetype k = j + 1;
            while (k < espressione.size() && LetteraNomeJScript(espressione[k]))
                ++k;
            // With @x set to 3, "@x + 1" becomes "(3) + 1"; an unset name or a bare @ becomes
            // "(NaN)".
            risultato += '(' + Valore(espressione.mid(j + 1, k - j - 1)) + ')';
            j = k - 1;
        }
        return risultato;
    }

    void Direttiva()
    {
        Salta(1);
        const QString nome = Nome();
        // A directive with no name, and @cc_on itself, are only blanked.
        if (nome.isEmpty() || nome == QLatin1String("cc_on")) {
        } else if (nome == QLatin1String("if")) {
            const bool genitore = Attivo();
            // Condizione runs even under an inactive parent, as it also consumes the bracketed
            // text; the result is then dropped.
            const bool vero = Condizione() && genitore;
            rami_.push_back({vero, vero, genitore});
        } else if (nome == QLatin1String("elif") && !rami_.empty()) {
            const bool vero = Condizione();
            Ramo& ramo = rami_.back();
            // Active only when the enclosing branch is and no earlier branch of this @if was
            // taken.
            ramo.attivo = ramo.genitore && !ramo.preso && vero;
            ramo.preso = ramo.preso || ramo.attivo;
        } else if (nome == QLatin1String("else") && !rami_.empty()) {
            Ramo& ramo = rami_.back();
            ramo.attivo = ramo.genitore && !ramo.preso;
            ramo.preso = true;
        } else if (nome == QLatin1String("end") && !rami_.empty()) {
            rami_.pop_back();
        } else if (nome == QLatin1String("set")) {
            Imposta();
        } else if (Attivo()) {
            // Any other name is written out as its value: @_jscript_version gives 5.8.
            out_ += Valore(nome);
        }
    }

    // s_ and valuta_ are references, so a Compilatore must not outlive its arguments;
    // CompilazioneCondizionale uses it only as a temporary.
    const QString& s_;
    const std::function<QString(const QString&)>& valuta_;
    QString out_;
    // contesto_ is built on out_, which is declared above it and so built first.
    ScansioneJScript contesto_{out_};
    qsizetype i_ = 0;
    bool acceso_ = false;
    Commento commento_ = Commento::Nessuno;
    std::vector<Ramo> rami_;
    // The names defined before any @set.
    QHash<QString, QString> variabili_{{"_jscript", "true"},
                                       {"_jscript_build", "16384"},
                                       {"_jscript_version", "5.8"},
                                       {"_win32", "true"},
                                       {"_x86", "true"}};
};

}  // namespace

QString CompilazioneCondizionale(const QString& codice, const std::function<QString(const QString&)>& valuta)
{
    // Text without "@cc_on" is returned as it is, since neither a conditional comment nor a
    // directive can start without it.
    if (!codice.contains(QLatin1String("@cc_on")))
        return codice;
    return Compilatore(codice, valuta).Esegui();
}
