/*
 * Splits JScript source into pieces (names, numbers, strings, templates, regular expressions,
 * punctuators), one per call of Avanti, which first skips blanks and comments and notes whether
 * they held a line end. Alongside, it keeps a stack of open brackets whose root level is never
 * popped, and a state saying what the grammar expects next. Together these decide whether "/"
 * starts a regular expression, what kind of bracket "(", "[" or "{" opens, and whether a name is a
 * member. The flags on each piece (apre, chiude, aperta, chiusa, membro, aCapo) are what the
 * rewriting functions read. OltreLetteraleJScript runs a fresh scanner to find where a template or
 * regular expression ends.
 */
#include "automation/jscript/scansionejscript.h"

#include <QStringList>

#include <array>

namespace {

bool FineRiga(QChar c)
{
    return c == '\n' || c == '\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

bool Spazio(QChar c)
{
    return c.isSpace() || c == QChar(0xFEFF);
}

// Past the blanks and comments from `i`; `aCapo` tells whether they hold a line end.
qsizetype OltreSpazi(const QString& s, qsizetype i, bool* aCapo)
{
    // Comments are skipped like blanks; a line end inside a block comment also sets aCapo, so it
    // counts as ending the line.
    while (i < s.size()) {
        const QChar c = s[i];
        if (Spazio(c)) {
            if (aCapo && FineRiga(c))
                *aCapo = true;
            ++i;
        } else if (c == '/' && i + 1 < s.size() && (s[i + 1] == '/' || s[i + 1] == '*')) {
            const qsizetype fine = OltreLetteraleJScript(s, i, false);
            for (qsizetype j = i; aCapo && !*aCapo && j < fine; ++j)
                *aCapo = FineRiga(s[j]);
            i = fine;
        } else {
            break;
        }
    }
    return i;
}

// The keywords after which an operand is wanted.
bool ParolaOperando(QStringView w)
{
    // After these an operand is expected: a following "/" starts a regular expression, as in
    // `return /a/g`, and a "{" opens an object literal.
    static const std::array<QLatin1String, 16> parole = {
        QLatin1String("return"),  QLatin1String("typeof"), QLatin1String("instanceof"), QLatin1String("in"),
        QLatin1String("of"),      QLatin1String("new"),    QLatin1String("delete"),     QLatin1String("void"),
        QLatin1String("throw"),   QLatin1String("case"),   QLatin1String("yield"),      QLatin1String("await"),
        QLatin1String("extends"), QLatin1String("var"),    QLatin1String("let"),        QLatin1String("const")};
    for (const QLatin1String& p : parole)
        if (w == p)
            return true;
    return false;
}

// The keywords after which a statement starts.
bool ParolaIstruzione(QStringView w)
{
    // After these a statement starts, so "{" opens a block and "/" a regular expression.
    for (const char* p : {"do", "else", "try", "finally", "break", "continue", "debugger"})
        if (w == QLatin1String(p))
            return true;
    return false;
}

// The keywords whose "(" holds a head.
bool ParolaTesta(QStringView w)
{
    // The "(" after these becomes a head, and its ")" returns to a statement start, so `if (a)
    // /x/.test(s)` reads a regular expression.
    for (const char* p : {"if", "while", "for", "switch", "catch", "with"})
        if (w == QLatin1String(p))
            return true;
    return false;
}

// The keywords a line end after which ends the statement.
bool ParolaRestrittiva(QStringView w)
{
    // A line end after these sets the state back to a statement start (see Avanti): `return`, then
    // a line end, then "{" opens a block, not an object.
    for (const char* p : {"return", "yield", "throw", "break", "continue"})
        if (w == QLatin1String(p))
            return true;
    return false;
}

// The punctuators longer than one character, the longest first.
constexpr std::array<const char*, 32> kSegniLunghi = {
    ">>>=", "...", "===",  "!==", "**=", "<<=", ">>=", ">>>", "&&=", "||=", "\?\?=", "=>", "==", "!=", "<=", ">=",
    "&&",   "||",  "\?\?", "?.",  "++",  "--",  "+=",  "-=",  "*=",  "%=",  "&=",    "|=", "^=", "<<", ">>", "**"};
constexpr char kSegniNoti[] = "{}()[];,<>+-*/%&|^!~?:=.";

}  // namespace

// Surrogate halves pass one code unit at a time, so names with characters outside the basic plane
// are read whole; backslash escapes are handled by LeggiNome, not here.
bool LetteraNomeJScript(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c.isSurrogate() || c == '_' || c == '$' ||
        c.category() == QChar::Punctuation_Connector || c == QChar(0x200C) || c == QChar(0x200D);
}

// Keeps a pointer to the text, so the text must outlive the scanner and every copy of it. Chiudi
// refuses to pop this root level, so Corrente() always has a level.
ScansioneJScript::ScansioneJScript(const QString& testo) : s_(&testo)
{
    livelli_.push_back({TipoParentesi::Blocco, 0});
}

// True only for a plain "=": "+=" and "==" are read as longer pieces and fail the length check.
bool ScansioneJScript::Assegna() const
{
    return simbolo_.tipo == TipoSimbolo::Segno && simbolo_.fine - simbolo_.inizio == 1 && (*s_)[simbolo_.inizio] == '=';
}

// The weight goes onto profondita_ and comes off again when Chiudi pops this level.
void ScansioneJScript::Apri(TipoParentesi tipo, int peso)
{
    Livello livello{tipo, peso};
    livelli_.push_back(livello);
    profondita_ += peso;
    simbolo_.apre = true;
    simbolo_.aperta = tipo;
}

// Pops the innermost level and marks the piece as closing that level's type; callers read the
// returned level's weight and the state stored for after it.
ScansioneJScript::Livello ScansioneJScript::Chiudi()
{
    simbolo_.chiude = true;
    if (livelli_.size() == 1) {
        // A bracket closing nothing: the text is wrong, and the engine will say so.
        simbolo_.chiusa = TipoParentesi::Gruppo;
        return {TipoParentesi::Gruppo, 0};
    }
    Livello livello = livelli_.back();
    livelli_.pop_back();
    profondita_ -= livello.peso;
    simbolo_.chiusa = livello.tipo;
    return livello;
}

bool ScansioneJScript::Spazi()
{
    bool aCapo = false;
    pos_ = OltreSpazi(*s_, pos_, &aCapo);
    return aCapo;
}

// Looks past blanks and comments without moving, so a ")" followed by "=>" can be retyped as
// parameters.
bool ScansioneJScript::FrecciaDopo() const
{
    return QStringView(*s_).mid(OltreSpazi(*s_, pos_, nullptr), 2) == QLatin1String("=>");
}

void ScansioneJScript::LeggiNome()
{
    simbolo_.tipo = TipoSimbolo::Nome;
    while (pos_ < s_->size()) {
        const QChar c = (*s_)[pos_];
        if (c == '\\') {
            pos_ += 2;
            if (pos_ < s_->size() && (*s_)[pos_] == '{') {
                const qsizetype chiusa = s_->indexOf('}', pos_);
                pos_ = chiusa < 0 ? s_->size() : chiusa + 1;
            }
        } else if (LetteraNomeJScript(c)) {
            ++pos_;
        } else {
            break;
        }
    }
    pos_ = std::min(pos_, s_->size());
    simbolo_.fine = pos_;
    const QStringView w = QStringView(*s_).mid(simbolo_.inizio, simbolo_.fine - simbolo_.inizio);
    Livello& livello = Corrente();
    const bool inChiave =
        (livello.tipo == TipoParentesi::Oggetto && livello.chiave) || livello.tipo == TipoParentesi::Classe;
    restrittivo_ = false;
    // In a key position, directly in a class body, or after "." or "?.", a name is a member, so
    // `a.return` or `{if: 1}` changes no state.
    if (dopoPunto_ || inChiave) {
        simbolo_.membro = true;
        stato_ = Stato::Valore;
        return;
    }
    if (w == QLatin1String("function")) {
        livello.testaFunzione = true;
        // A function or class met at a statement's start is declared, and the "}" of its body
        // returns to a statement start. In an expression that "}" leaves a value, so a following
        // "(" is a call.
        livello.dichiarata = stato_ == Stato::Inizio;
        stato_ = Stato::Operando;
    } else if (w == QLatin1String("class")) {
        livello.testaClasse = true;
        livello.dichiarata = stato_ == Stato::Inizio;
        stato_ = Stato::Valore;
    } else if (ParolaTesta(w)) {
        stato_ = Stato::Testa;
    } else if (ParolaIstruzione(w)) {
        stato_ = Stato::Inizio;
    } else if (ParolaOperando(w)) {
        stato_ = Stato::Operando;
    } else {
        stato_ = Stato::Valore;
    }
    restrittivo_ = ParolaRestrittiva(w);
}

// Reads template text up to the closing backtick, the next "${" or the text end. `sostituzione` is
// the weight of the substitution just closed, so in `a${x}b${y}` the first opens with weight 1 and
// the second with 2.
void ScansioneJScript::LeggiModello(qsizetype da, int sostituzione)
{
    simbolo_.tipo = TipoSimbolo::Modello;
    qsizetype j = da;
    while (j < s_->size()) {
        const QChar c = (*s_)[j];
        if (c == '\\') {
            j += 2;
        } else if (c == '`') {
            pos_ = j + 1;
            simbolo_.fine = pos_;
            stato_ = Stato::Valore;
            return;
        } else if (c == '$' && j + 1 < s_->size() && (*s_)[j + 1] == '{') {
            pos_ = j + 2;
            simbolo_.fine = pos_;
            Apri(TipoParentesi::Sostituzione, sostituzione + 1);
            stato_ = Stato::Operando;
            return;
        } else {
            ++j;
        }
    }
    pos_ = s_->size();
    simbolo_.fine = pos_;
    stato_ = Stato::Valore;
}

// Returns false, with pos_ unchanged, when a line end comes before the closing "/" (also right
// after a backslash); Avanti then reads the "/" as a punctuator. A "/" inside "[...]" does not
// close the expression, and the flags after it are read as name characters.
bool ScansioneJScript::LeggiRegExp()
{
    bool classe = false;
    for (qsizetype j = pos_ + 1; j < s_->size(); ++j) {
        const QChar c = (*s_)[j];
        if (FineRiga(c))
            return false;
        if (c == '\\') {
            ++j;
            if (j < s_->size() && FineRiga((*s_)[j]))
                return false;
        } else if (c == '[') {
            classe = true;
        } else if (c == ']') {
            classe = false;
        } else if (c == '/' && !classe) {
            ++j;
            while (j < s_->size() && LetteraNomeJScript((*s_)[j]))
                ++j;
            simbolo_.tipo = TipoSimbolo::RegExp;
            pos_ = j;
            simbolo_.fine = j;
            stato_ = Stato::Valore;
            return true;
        }
    }
    return false;
}

void ScansioneJScript::LeggiSegno()
{
    simbolo_.tipo = TipoSimbolo::Segno;
    // At most four characters are looked at, the longest entry's length. The first match wins, so
    // ">>>=" is taken before ">>>" and ">>".
    const QStringView resto = QStringView(*s_).mid(pos_, 4);
    qsizetype lunghezza = 1;
    for (const char* segno : kSegniLunghi) {
        const QLatin1String lungo(segno);
        if (resto.startsWith(lungo)) {
            lunghezza = lungo.size();
            break;
        }
    }
    // "a?.5:b" asks a question.
    if (lunghezza == 2 && resto.startsWith(QLatin1String("?.")) && resto.size() > 2 && resto[2].isDigit())
        lunghezza = 1;
    pos_ += lunghezza;
    simbolo_.fine = pos_;
    const QStringView segno = QStringView(*s_).mid(simbolo_.inizio, lunghezza);
    const QChar c = segno[0];
    Livello& livello = Corrente();
    const bool inChiave = livello.tipo == TipoParentesi::Oggetto && livello.chiave;

    if (c == '(') {
        TipoParentesi tipo = TipoParentesi::Gruppo;
        // A function's "(" holds parameters and carries whether the function was declared into the
        // new level; its ")" hands this on to the body.
        const bool dichiarata = livello.testaFunzione && livello.dichiarata;
        if (livello.testaFunzione || inChiave || livello.tipo == TipoParentesi::Classe)
            tipo = TipoParentesi::Parametri;
        else if (stato_ == Stato::Testa)
            tipo = TipoParentesi::Testa;
        else if (stato_ == Stato::Valore)
            tipo = TipoParentesi::Chiamata;
        livello.testaFunzione = false;
        Apri(tipo);
        Corrente().dichiarata = dichiarata;
        stato_ = Stato::Operando;
    } else if (c == '[') {
        // After a value "[" indexes (`a[0]`). In a key position or a class body it is a computed
        // name, and elsewhere it opens an array.
        const bool indice = stato_ == Stato::Valore || inChiave || livello.tipo == TipoParentesi::Classe;
        Apri(indice ? TipoParentesi::Indice : TipoParentesi::Elenco);
        stato_ = Stato::Operando;
    } else if (c == '{') {
        // Corpo follows the ")" of a parameter list; corpoDichiarato_ decides whether the body's
        // "}" returns to a statement start or leaves a value.
        if (stato_ == Stato::Corpo) {
            Apri(TipoParentesi::Blocco);
            Corrente().dopo = corpoDichiarato_ ? Stato::Inizio : Stato::Valore;
            stato_ = Stato::Inizio;
        } else if (livello.testaClasse && stato_ != Stato::Operando) {
            const bool dichiarata = livello.dichiarata;
            livello.testaClasse = false;
            Apri(TipoParentesi::Classe);
            Corrente().dopo = dichiarata ? Stato::Inizio : Stato::Valore;
            stato_ = Stato::Inizio;
        } else if (stato_ == Stato::Operando) {
            Apri(TipoParentesi::Oggetto);
            stato_ = Stato::Operando;
        } else {
            // At a statement's start, after an arrow, or where a line end ended the statement.
            Apri(TipoParentesi::Blocco);
            Corrente().dopo = Stato::Inizio;
            stato_ = Stato::Inizio;
        }
    } else if (c == ')') {
        const Livello chiusa = Chiudi();
        TipoParentesi tipo = chiusa.tipo;
        // `(a, b) =>`: a group or call followed by an arrow becomes parameters, so the rest
        // parameter in `(...a) => a` is seen as one.
        if (tipo != TipoParentesi::Parametri && FrecciaDopo())
            tipo = TipoParentesi::Parametri;
        simbolo_.chiusa = tipo;
        if (tipo == TipoParentesi::Testa) {
            stato_ = Stato::Inizio;
        } else if (tipo == TipoParentesi::Parametri) {
            corpoDichiarato_ = chiusa.dichiarata;
            stato_ = Stato::Corpo;
        } else {
            stato_ = Stato::Valore;
        }
    } else if (c == ']') {
        Chiudi();
        stato_ = Stato::Valore;
    } else if (c == '}') {
        const Livello chiusa = Chiudi();
        // An object's "}" leaves a value. A block's or class body's "}" leaves the state stored
        // when it opened. A substitution's "}" never reaches here, because Avanti handles it
        // first.
        stato_ = chiusa.tipo == TipoParentesi::Oggetto ? Stato::Valore : chiusa.dopo;
    } else if (segno == QLatin1String("?.") || (c == '.' && lunghezza == 1)) {
        dopoPunto_ = true;
        stato_ = Stato::Valore;
        return;
    } else if (segno == QLatin1String("=>")) {
        stato_ = Stato::Freccia;
    } else if (segno == QLatin1String("++") || segno == QLatin1String("--")) {
        // After a value on the same line, "++" is postfix and the state stays Valore. Otherwise it
        // is a prefix and an operand follows, as in `a` then a line end then `++b`.
        if (stato_ != Stato::Valore || simbolo_.aCapo)
            stato_ = Stato::Operando;
    } else if (c == ';') {
        stato_ = Stato::Inizio;
    } else if (c == ',') {
        stato_ = Stato::Operando;
        // A comma in an object literal puts the next name back in key position.
        if (livello.tipo == TipoParentesi::Oggetto)
            livello.chiave = true;
    } else if (c == ':' && lunghezza == 1) {
        if (inChiave) {
            livello.chiave = false;
            stato_ = Stato::Operando;
        } else if (livello.domande > 0) {
            --livello.domande;
            stato_ = Stato::Operando;
        } else {
            stato_ = Stato::Inizio;  // a label, a case or a default
        }
    } else if (c == '?' && lunghezza == 1) {
        ++livello.domande;
        stato_ = Stato::Operando;
    } else if (QLatin1String(kSegniNoti).contains(c)) {
        // "{*gen() {}}" names a member still; any other punctuator there starts a value.
        if (inChiave && segno != QLatin1String("*"))
            livello.chiave = false;
        stato_ = Stato::Operando;
    }
    // A character the language has no use for leaves the reading as it was: the engine refuses
    // the text.
}

// Returns false at the text end, and simbolo_ then still holds the last piece read. dopoPunto_ is
// saved first, so the flag lasts exactly one piece.
bool ScansioneJScript::Avanti()
{
    const bool aCapo = Spazi();
    if (pos_ >= s_->size())
        return false;
    simbolo_ = SimboloJScript();
    simbolo_.inizio = pos_;
    simbolo_.aCapo = aCapo;
    if (restrittivo_ && aCapo)
        stato_ = Stato::Inizio;
    const bool dopoPunto = dopoPunto_;
    const QChar c = (*s_)[pos_];
    const QChar poi = pos_ + 1 < s_->size() ? (*s_)[pos_ + 1] : QChar();
    if (c == '"' || c == '\'') {
        simbolo_.tipo = TipoSimbolo::Stringa;
        pos_ = OltreLetteraleJScript(*s_, pos_, false);
        simbolo_.fine = pos_;
        stato_ = Stato::Valore;
    } else if (c == '`') {
        LeggiModello(pos_ + 1, 0);
    } else if (c == '}' && Corrente().tipo == TipoParentesi::Sostituzione) {
        const int sostituzione = Chiudi().peso;
        LeggiModello(pos_ + 1, sostituzione);
    } else if (c.isDigit() || (c == '.' && poi.isDigit())) {
        simbolo_.tipo = TipoSimbolo::Numero;
        // With a 0x, 0b or 0o prefix, neither a dot nor a sign is taken: `1e-5` is one number,
        // while `0x1e-5` is `0x1e`, then "-", then 5.
        const bool base =
            c == '0' && (poi == 'x' || poi == 'X' || poi == 'b' || poi == 'B' || poi == 'o' || poi == 'O');
        bool punto = false;
        while (pos_ < s_->size()) {
            const QChar d = (*s_)[pos_];
            const QChar prima = pos_ > simbolo_.inizio ? (*s_)[pos_ - 1] : QChar();
            if (d.isLetterOrNumber() || d == '_' || (d == '.' && !punto && !base) ||
                ((d == '+' || d == '-') && !base && (prima == 'e' || prima == 'E'))) {
                punto = punto || d == '.';
                ++pos_;
            } else {
                break;
            }
        }
        simbolo_.fine = pos_;
        stato_ = Stato::Valore;
    } else if (LetteraNomeJScript(c) || c == '\\') {
        LeggiNome();
    } else if (c == '/' && stato_ != Stato::Valore && LeggiRegExp()) {
    } else {
        LeggiSegno();
    }
    // Only LeggiNome sets restrittivo_, so any other piece clears it.
    if (simbolo_.tipo != TipoSimbolo::Nome)
        restrittivo_ = false;
    if (dopoPunto)
        dopoPunto_ = false;
    return true;
}

void ScansioneJScript::AvantiFino(qsizetype fine)
{
    // Reads until the next piece would start at or after `fine`, leaving the scanner on the last
    // piece before it.
    while (OltreSpazi(*s_, pos_, nullptr) < fine && Avanti()) { }
}

// Returns the index just past the string, template, comment or, only when `regExp` is true,
// regular expression that starts at i; otherwise it returns i.
qsizetype OltreLetteraleJScript(const QString& s, qsizetype i, bool regExp)
{
    if (i >= s.size())
        return i;
    const QChar c = s[i];
    if (c == '"' || c == '\'') {
        for (qsizetype j = i + 1; j < s.size(); ++j) {
            if (s[j] == '\\') {
                ++j;
                if (j + 1 < s.size() && s[j] == '\r' && s[j + 1] == '\n')
                    ++j;
            } else if (s[j] == c) {
                return j + 1;
            } else if (s[j] == '\n' || s[j] == '\r') {
                return j;
            }
        }
        return s.size();
    }
    if (c == '`' || (c == '/' && regExp && i + 1 < s.size() && s[i + 1] != '/' && s[i + 1] != '*')) {
        // Where the reading comes back out of the template, or past the regular expression.
        ScansioneJScript lettura(s);
        lettura.pos_ = i;
        lettura.stato_ = ScansioneJScript::Stato::Operando;
        if (!lettura.Avanti())
            return i;
        if (lettura.simbolo_.tipo == TipoSimbolo::Modello)
            while (lettura.livelli_.size() > 1 && lettura.Avanti()) { }
        return lettura.simbolo_.tipo == TipoSimbolo::Segno ? i : lettura.pos_;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
        qsizetype j = i + 2;
        while (j < s.size() && !FineRiga(s[j]))
            ++j;
        return j;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
        const qsizetype fine = s.indexOf(QLatin1String("*/"), i + 2);
        return fine < 0 ? s.size() : fine + 2;
    }
    return i;
}

// Deepest nesting of "(" in a pattern, not counting escaped ones or those inside a class:
// `(a(b))(c)` gives 2, and a ")" with nothing open is ignored.
qsizetype ProfonditaModelloJScript(QStringView modello)
{
    qsizetype profondita = 0, massima = 0;
    bool classe = false;
    for (qsizetype i = 0; i < modello.size(); ++i) {
        const QChar c = modello[i];
        if (c == '\\') {
            ++i;
        } else if (classe) {
            classe = c != ']';
        } else if (c == '[') {
            classe = true;
        } else if (c == '(') {
            massima = std::max(massima, ++profondita);
        } else if (c == ')' && profondita > 0) {
            --profondita;
        }
    }
    return massima;
}
