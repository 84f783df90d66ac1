#pragma once

#include <QString>

#include <vector>

// The one reading of JScript source that every rewriting and every bound of the host shares. It
// cuts the text into pieces (names, numbers, strings, template text, regular expressions,
// punctuators; blanks and comments go between them) and knows, as the language does, what each
// bracket opens: it tells a regular expression from a division, an object from a block, a call's
// arguments from a function's parameters, also where a line end lets a statement end
// (automatic semicolon insertion), so that no line break, comment or literal hides a call.

enum class TipoSimbolo : quint8 {
    Nome,  // a name or a keyword
    Numero,
    Stringa,
    Modello,  // a piece of a template's text, from "`" or the "}" closing a substitution to "${" or "`"
    RegExp,
    Segno,  // a punctuator, brackets included
};

// What a bracket opens.
enum class TipoParentesi : quint8 {
    Chiamata,      // "(": a call's arguments
    Parametri,     // "(": a function's, a method's or an arrow's parameters
    Testa,         // "(": the head of if, while, for, switch, catch or with
    Gruppo,        // "(": an expression in brackets
    Elenco,        // "[": an array
    Indice,        // "[": an index, or a computed name
    Blocco,        // "{": a block, or a function's body
    Oggetto,       // "{": an object
    Classe,        // "{": a class's body
    Sostituzione,  // "${": a template's substitution
};

struct SimboloJScript {
    TipoSimbolo tipo = TipoSimbolo::Segno;
    qsizetype inizio = 0, fine = 0;
    bool aCapo = false;   // a line end stands between it and the piece before
    bool membro = false;  // a name that names a property: after "." or "?.", or an object's or a class's member
    // A bracket that closes (a closing bracket, the "}" a Modello starts with) and one that opens
    // (an opening bracket, the "${" a Modello ends with), and what each stands for; a Modello may
    // do both. What a "(" holds is told for good when it closes: "(a, ...b) => b" takes
    // parameters, though the "(" looked like the start of an expression.
    bool chiude = false, apre = false;
    TipoParentesi chiusa = TipoParentesi::Blocco, aperta = TipoParentesi::Blocco;
};

class ScansioneJScript {
public:
    // `testo` must outlive the scan and may grow at its end meanwhile (AvantiFino). A copy reads on
    // from where the original stands, on its own.
    explicit ScansioneJScript(const QString& testo);

    // Reads the next piece; false at the end of the text.
    bool Avanti();
    const SimboloJScript& Simbolo() const { return simbolo_; }
    // How deep the text nests where the last piece ends: each open bracket counts one, and each
    // substitution of a template as many as it is the template's (the engine reads a template's
    // substitutions each inside the one before).
    qsizetype Profondita() const { return profondita_; }
    // Whether the last piece is "=" alone, not part of "==" or "=>".
    bool Assegna() const;

    // Reads the pieces that start before `fine`: those of a text that is being written.
    void AvantiFino(qsizetype fine);
    // Whether a "/" after the last piece read starts a regular expression.
    bool RegExpQui() const { return stato_ != Stato::Valore; }

private:
    friend qsizetype OltreLetteraleJScript(const QString& s, qsizetype i, bool regExp);

    enum class Stato : quint8 {
        Inizio,    // a statement starts
        Operando,  // an operand is wanted
        Valore,    // an operand has just ended
        Testa,     // after if, while, for, switch, catch or with
        Corpo,     // after a function's parameters: its body follows
        Freccia,   // after "=>": a body or an expression follows
    };
    struct Livello {
        TipoParentesi tipo;
        int peso = 1;                // the levels it stands for (a template's substitution: its number)
        int domande = 0;             // "?" still waiting for their ":"
        bool chiave = true;          // an object: where a member's name stands, not its value
        bool testaFunzione = false;  // after "function", until its "("
        bool testaClasse = false;    // after "class", until its "{"
        bool dichiarata = false;     // the function or class above was declared as a statement
        Stato dopo = Stato::Valore;  // a "{": what stands after it closes
    };

    Livello& Corrente() { return livelli_.back(); }
    void Apri(TipoParentesi tipo, int peso = 1);
    Livello Chiudi();
    // The blanks and comments from pos_: whether they hold a line end.
    bool Spazi();
    void LeggiNome();
    void LeggiSegno();
    // From `da`, the text of a template up to "${" or its closing "`".
    void LeggiModello(qsizetype da, int sostituzione);
    bool LeggiRegExp();
    // Whether "=>" follows pos_, past blanks and comments.
    bool FrecciaDopo() const;

    const QString* s_;
    qsizetype pos_ = 0;
    SimboloJScript simbolo_;
    std::vector<Livello> livelli_;
    Stato stato_ = Stato::Inizio;
    qsizetype profondita_ = 0;
    bool dopoPunto_ = false;        // the last piece is "." or "?."
    bool restrittivo_ = false;      // the last piece is return, yield, throw, break or continue: a line end ends it
    bool corpoDichiarato_ = false;  // the parameters just closed are a declared function's
};

// Where the literal or comment that opens at `i` ends: a string, a template (with its
// substitutions), a comment, or, when `regExp` says a "/" there starts one, a regular expression;
// `i` when none opens there.
qsizetype OltreLetteraleJScript(const QString& s, qsizetype i, bool regExp);
// Whether `c` may be part of a name.
bool LetteraNomeJScript(QChar c);
// How deep the groups of a regular expression's pattern nest.
qsizetype ProfonditaModelloJScript(QStringView modello);
