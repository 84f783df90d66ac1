// The JScript code the host runs in every new engine before a script; the host evaluates this
// file as it stands, so an error names its own line here. %TIPO%, %CLASSICO%, %EVAL% and
// %ESPANSIONE% stand for the names the rewriting of a script calls (riscritturajscript.h), and
// %PROFONDITA% for the deepest nesting the engine is handed (guardiajscript.h): the host puts them
// in first.
//
// The object proxy stands for an object of the program, which runs in another process, reached
// through the host's functions by the object's number; it keeps one wrapper per method, made on
// first use: making a closure at every call would cost more than the call itself. The host's
// functions throw a member's failure, or the error of the call.
//
// The added objects' members stand behind the global object, in a proxy that is its prototype:
// the names the script and the language define are found first, and only a name found nowhere
// else reaches the members, or else the error an undefined name gives.
//
// Scripting.Dictionary keeps its entries in the order they were added; with CompareMode other than
// 0 text keys are compared without regard to case. Keys and Items give arrays.
(function (G, f) {
    // What the guards below and every function a script may reach call, taken before the script
    // runs: a script that replaces a built-in, call and apply among them, changes nothing here.
    // The host's own code calls each through applica, and makes its arrays as literals or without
    // a prototype, which no setter a script defines can reach.
    var applica = Reflect.apply, costruisci = Reflect.construct, Testo = String, Numero = Number, Oggetto = Object;
    var definisci = Object.defineProperty, descrittore = Object.getOwnPropertyDescriptor;
    var creaOggetto = Object.create, prototipoDi = Object.getPrototypeOf, impostaPrototipo = Object.setPrototypeOf;
    var nomiPropri = Object.getOwnPropertyNames, chiaviProprie = Object.keys, congela = Object.freeze;
    var eArray = Array.isArray, piano = Math.floor, minimo = Math.min, nonNumero = isNaN;
    var leggiRiflesso = Reflect.get, scriviRiflesso = Reflect.set, eliminaRiflesso = Reflect.deleteProperty;
    var definisciRiflesso = Reflect.defineProperty;
    var proprio = Object.prototype.hasOwnProperty;
    var cercaTesto = String.prototype.indexOf, tagliaTesto = String.prototype.slice;
    var minuscole = String.prototype.toLowerCase;
    var tagliaArray = Array.prototype.slice, protoArray = Array.prototype;
    var ErroreNativo = G.Error, ErroreRiferimento = ReferenceError, ErroreTipo = TypeError;
    var ErroreSintassi = SyntaxError, ErroreIntervallo = RangeError;
    var MappaNativa = Map, ProxyNativo = Proxy;
    var leggiMappa = Map.prototype.get, scriviMappa = Map.prototype.set, haMappa = Map.prototype.has;
    var eliminaMappa = Map.prototype.delete, svuotaMappa = Map.prototype.clear, valoriMappa = Map.prototype.values;
    var misuraMappa = descrittore(Map.prototype, "size").get, misuraInsieme = descrittore(Set.prototype, "size").get;
    var RegExpNativa = G.RegExp, protoRegExp = RegExpNativa.prototype;
    var sorgenteNativa = descrittore(protoRegExp, "source").get, flagNativi = descrittore(protoRegExp, "flags").get;
    var globaleNativo = descrittore(protoRegExp, "global").get, fissaNativa = descrittore(protoRegExp, "sticky").get;
    var provaNativa = protoRegExp.test, eseguiNativa = protoRegExp.exec, compilaNativa = protoRegExp.compile;
    var simboloCorrispondenza = Symbol.match, simboloIteratore = Symbol.iterator, simboloSpecie = Symbol.species;
    var simboloEtichetta = Symbol.toStringTag, ArrayNativo = Array, assegna = Object.assign;
    // The host's functions: each lookup makes a new function object.
    var memoriaRestante = f.MemoriaRestante, trovaRegExp = f.TrovaRegExp, testoAmmesso = f.TestoAmmesso;
    var codiceGuardato = f.CodiceGuardato, chiama = f.Chiama, leggi = f.Leggi, scrivi = f.Scrivi;
    var mostra = f.MsgBox, chiedi = f.InputBox, creaProgramma = f.CreaOggetto;

    function metodo(proto, nome, funzione) {
        definisci(proto, nome, {value: funzione, writable: true, configurable: true});
    }
    function dato(o, nome, valore) {
        definisci(o, nome, {value: valore, writable: true, configurable: true, enumerable: true});
    }
    function minuscolo(t) { return applica(minuscole, t, []); }

    // JScript numbers its run-time errors with the language's facility over VBScript's number.
    function erroreJScript(numero, testo) {
        var x = new ErroreNativo(testo);
        dato(x, "description", testo);
        dato(x, "number", numero - 2146828288);
        return x;
    }

    // The built-ins that make a whole array or string in one call, which no watchdog can stop
    // half-way, refuse more than a script's arrays and strings may hold (as VBScript's).
    var elementiMassimi = 16777216, lettereMassime = 67108864;
    function limita(proto, nome, massimo, misura) {
        var originale = proto[nome];
        metodo(proto, nome, function () {
            if (misura(this, arguments) > massimo)
                throw erroreJScript(7, "Out of memory");
            return applica(originale, this, arguments);
        });
    }
    function lunghezza(o) { return Numero(Oggetto(o).length) || 0; }
    limita(Array.prototype, "fill", elementiMassimi, lunghezza);
    limita(Array.prototype, "join", lettereMassime, lunghezza);
    limita(String.prototype, "repeat", lettereMassime, function (t, a) { return Testo(t).length * Numero(a[0]); });
    limita(String.prototype, "padStart", lettereMassime, function (t, a) { return Numero(a[0]); });
    limita(String.prototype, "padEnd", lettereMassime, function (t, a) { return Numero(a[0]); });

    // Nor can it stop the built-ins that make an array or a string of any size from one call, so
    // each weighs its result first: one that would not fit in the memory the script has left
    // (the host's MemoriaRestante) is refused before it starts. The weight is the most the result
    // may hold, at what the engine spends on each element and each letter; a result too small
    // to matter is not weighed.
    var byteElemento = 80, byteLettera = 2, pesoTrascurabile = 1048576;
    function pesa(byte) {
        if (byte > pesoTrascurabile && byte > applica(memoriaRestante, f, []))
            throw erroreJScript(7, "Out of memory");
    }
    function pesato(proto, nome, peso) {
        var originale = proto[nome];
        metodo(proto, nome, function () {
            pesa(peso(this, arguments));
            return applica(originale, this, arguments);
        });
    }
    function lettere(o) { return o === null || o === undefined ? 0 : Testo(o).length; }
    // How many pieces a search for `cercato` may find in a text of n letters.
    function pezzi(n, cercato) {
        if (typeof cercato === "string" && cercato.length > 0)
            return piano(n / cercato.length) + 1;
        return n + 1;
    }
    // The pattern of a regular expression the engine made; null for any other value.
    function sorgente(r) {
        if (r === null || (typeof r !== "object" && typeof r !== "function") || r === protoRegExp)
            return null;
        try {
            return applica(sorgenteNativa, r, []);
        } catch (e) {
            return null;
        }
    }
    function globale(r) { return sorgente(r) !== null && applica(globaleNativo, r, []); }
    pesato(String.prototype, "split", function (t, a) {
        var n = lettere(t), k = pezzi(n, a[0]);
        if (a[1] !== undefined)
            k = minimo(k, a[1] >>> 0);
        return k * byteElemento + n * byteLettera;
    });
    pesato(String.prototype, "match", function (t, a) {
        var n = lettere(t);
        return (globale(a[0]) ? pezzi(n, a[0]) * byteElemento : 0) + n * byteLettera;
    });
    pesato(String.prototype, "replace", function (t, a) {
        var n = lettere(t), k = globale(a[0]) ? pezzi(n, a[0]) : 1;
        var nuovo = typeof a[1] === "function" ? byteElemento : lettere(a[1]) * byteLettera;
        return n * byteLettera + k * (nuovo + byteElemento);
    });
    pesato(String.prototype, "repeat", function (t, a) { return lettere(t) * Numero(a[0]) * byteLettera; });
    pesato(Array.prototype, "join", function (t, a) {
        var k = lunghezza(t), n = (k - 1) * (a[0] === undefined ? 1 : lettere(a[0]));
        if (k > lettereMassime)
            return Infinity;
        if (k * byteElemento > pesoTrascurabile)
            for (var i = 0; i < k; ++i)
                n += typeof t[i] === "string" ? t[i].length : 24;
        return n * byteLettera;
    });
    pesato(Array.prototype, "map", function (t) { return lunghezza(t) * byteElemento; });
    // How many elements the engine takes from a value: a string's letters, a map's or a set's
    // entries, a typed array's elements, an array-like object's length. Each kind is told by the
    // engine's own getter, which throws for a value of another kind: a script may change what
    // instanceof answers, and the getters it reaches, never those taken here.
    var lunghezzaTipizzata = descrittore(prototipoDi(Uint8Array.prototype), "length").get;
    function misuraPropria(getter, o) {
        try {
            return applica(getter, o, []);
        } catch (e) {
            return -1;
        }
    }
    // The elements as the engine is to take them, and how many. An array-like object gives its
    // length at each reading, and a getter of the script's may give more at the engine's reading than
    // at the weighing: the engine takes a copy of what was weighed, made here one element at a time
    // (a loop the watchdog stops). Where the engine iterates (`iterabile`: Array.from, not the
    // typed arrays' constructors), an iterable object hands it the iterator it gave here.
    function elementiFissi(o, iterabile) {
        if (typeof o === "string")
            return {valore: o, n: o.length};
        var k = misuraPropria(misuraMappa, o);
        if (k < 0)
            k = misuraPropria(misuraInsieme, o);
        if (k < 0)
            k = misuraPropria(lunghezzaTipizzata, o);
        if (k >= 0 || o === null || (typeof o !== "object" && typeof o !== "function"))
            return {valore: o, n: k < 0 ? 0 : k};
        var fisso = creaOggetto(null), iteratore = iterabile ? o[simboloIteratore] : undefined;
        if (iteratore !== undefined && iteratore !== null) {
            fisso[simboloIteratore] = function () { return applica(iteratore, o, []); };
            return {valore: fisso, n: lunghezza(o)};
        }
        var n = intero(o.length);
        pesa(n * byteElemento);
        for (var i = 0; i < n; ++i)
            fisso[i] = o[i];
        fisso.length = n;
        return {valore: fisso, n: n};
    }
    // The arguments as an array of the host's, whose first, when there is one, is handed on as
    // elementiFissi gives it; and how many elements that gives.
    function argomentiFissi(argomenti, iterabile) {
        var a = applica(tagliaArray, argomenti, []);
        if (a.length === 0)
            return {argomenti: a, n: 0};
        var fissi = elementiFissi(a[0], iterabile);
        a[0] = fissi.valore;
        return {argomenti: a, n: fissi.n};
    }
    var daArray = Array.from;
    function daArrayPesato() {
        var fissi = argomentiFissi(arguments, true);
        pesa(fissi.n * byteElemento);
        return applica(daArray, this, fissi.argomenti);
    }
    metodo(Array, "from", daArrayPesato);

    // Every text the engine reads while the script runs is measured first (the host's
    // TestoAmmesso): code handed to eval or Function, JSON text, and the pattern of each regular
    // expression made from a string. One that nests deeper than the engine can read, or holds more
    // elements at once than its stack takes, is refused. Only a long text can be either.
    var profonditaMassima = %PROFONDITA%;
    var CODICE = 0, JSON_ = 1, MODELLO = 2;
    function misurato(testo, tipo) {
        if (typeof testo === "string" && testo.length > profonditaMassima && !applica(testoAmmesso, f, [testo, tipo]))
            throw erroreJScript(28, "Out of stack space");
        return testo;
    }

    // Regular expressions: the constructor, called or with new, compile, and match and search,
    // which make a pattern of a string, measure each pattern made of a string. The engine's own
    // constructor is reached from nowhere: neither as any regular expression's constructor nor as
    // the prototype of the host's; a pattern it reads again (a regular expression's copy) was
    // measured when it was made.
    function eRegExp(x) {
        if (x === null || (typeof x !== "object" && typeof x !== "function"))
            return false;
        var m = x[simboloCorrispondenza];
        return m !== undefined ? !!m : sorgente(x) !== null;
    }
    var RegExpGuardata = function RegExp(modello, flag) {
        var nuova = new.target, regExp = eRegExp(modello);
        if (nuova === undefined) {
            nuova = RegExpGuardata;
            if (regExp && flag === undefined && modello.constructor === RegExpGuardata)
                return modello;
        }
        if (sorgente(modello) !== null)
            return costruisci(RegExpNativa, flag === undefined ? [modello] : [modello, flag], nuova);
        var testo = modello, lettereFlag = flag;
        if (regExp) {
            testo = modello.source;
            lettereFlag = flag === undefined ? modello.flags : flag;
        }
        testo = testo === undefined ? "" : Testo(testo);
        lettereFlag = lettereFlag === undefined ? "" : Testo(lettereFlag);
        return costruisci(RegExpNativa, [misurato(testo, MODELLO), lettereFlag], nuova);
    };
    definisci(RegExpGuardata, "prototype", {value: protoRegExp});
    nomiPropri(RegExpNativa).forEach(function (nome) {
        var d = descrittore(RegExpNativa, nome);
        if (nome === "prototype" || nome === "name" || nome === "length")
            return;
        if (d.get || d.set) {
            definisci(RegExpGuardata, nome, {
                get: d.get && function () { return applica(d.get, RegExpNativa, []); },
                set: d.set && function (v) { applica(d.set, RegExpNativa, [v]); },
                enumerable: d.enumerable, configurable: true
            });
        } else {
            definisci(RegExpGuardata, nome, d);
        }
    });
    definisci(RegExpGuardata, simboloSpecie, {get: function () { return this; }, configurable: true});
    metodo(protoRegExp, "constructor", RegExpGuardata);
    G.RegExp = RegExpGuardata;
    if (typeof compilaNativa === "function") {
        metodo(protoRegExp, "compile", function compile(modello, flag) {
            if (sorgente(modello) !== null)
                return applica(compilaNativa, this, arguments);
            var testo = misurato(modello === undefined ? "" : Testo(modello), MODELLO);
            return applica(compilaNativa, this, flag === undefined ? [testo] : [testo, Testo(flag)]);
        });
    }
    // match hands a value with a method of its own for it (as a regular expression has) to that
    // method, and makes a pattern of any other; search makes one of anything but a regular
    // expression. The string is handed on as the pattern, so that it is made once.
    function modelloDi(r, conMetodo) {
        if (conMetodo && r !== undefined && r !== null) {
            var m = r[simboloCorrispondenza];
            if (m !== undefined && m !== null)
                return r;
        }
        if (sorgente(r) !== null)
            return r;
        return misurato(r === undefined ? "" : Testo(r), MODELLO);
    }
    var corrispondi = String.prototype.match, cercaNativa = String.prototype.search;
    metodo(String.prototype, "match", function match(r) {
        return applica(corrispondi, this, [modelloDi(r, true)]);
    });

    // The engine's regular expressions give up on a long text that makes them backtrack much,
    // and then answer that nothing matches. A search that found nothing in a long text is asked
    // again of the host's engine, which says whether something does match (or gives up too): the
    // script then gets an error, never a wrong answer.
    var testoLungo = 1024;
    function dubbio(r, testo) {
        var s = sorgente(r);
        if (s === null || testo.length < testoLungo)
            return;
        var risposta = applica(trovaRegExp, f, [s, applica(flagNativi, r, []), testo]);
        if (risposta === 1 || risposta === 2)
            throw erroreJScript(28, "Out of stack space");
    }
    function senzaNulla(r, testo) {
        var s = sorgente(r);
        if (s === null || testo.length < testoLungo)
            return;
        // A replacement may leave the text as it was: only a search that finds nothing counts.
        var tutte = applica(flagNativi, r, []), flag = "";
        for (var i = 0; i < tutte.length; ++i)
            if (tutte[i] !== "g" && tutte[i] !== "y")
                flag += tutte[i];
        if (applica(eseguiNativa, new RegExpNativa(r, flag), [testo]) === null)
            dubbio(r, testo);
    }
    metodo(protoRegExp, "test", function test(s) {
        var da = this.lastIndex, trovata = applica(provaNativa, this, arguments);
        if (!trovata && !applica(fissaNativa, this, []))
            dubbio(this, applica(tagliaTesto, Testo(s), [applica(globaleNativo, this, []) ? da : 0]));
        return trovata;
    });
    metodo(protoRegExp, "exec", function exec(s) {
        var da = this.lastIndex, trovata = applica(eseguiNativa, this, arguments);
        if (trovata === null && !applica(fissaNativa, this, []))
            dubbio(this, applica(tagliaTesto, Testo(s), [applica(globaleNativo, this, []) ? da : 0]));
        return trovata;
    });
    var sostituisciNativa = String.prototype.replace, dividiNativa = String.prototype.split;
    metodo(String.prototype, "search", function search(r) {
        var posto = applica(cercaNativa, this, [modelloDi(r, false)]);
        if (posto < 0)
            dubbio(r, Testo(this));
        return posto;
    });
    metodo(String.prototype, "replace", function replace(r) {
        var testo = Testo(this), nuovo = applica(sostituisciNativa, this, arguments);
        if (nuovo === testo)
            senzaNulla(r, testo);
        return nuovo;
    });
    metodo(String.prototype, "split", function split(r) {
        var pezziTrovati = applica(dividiNativa, this, arguments);
        if (pezziTrovati.length === 1)
            senzaNulla(r, Testo(this));
        return pezziTrovati;
    });

    // JSON text is measured before the engine reads it, and the value read is handed to a reviver
    // as the language says (the engine would drop it): each member after what it holds, the last
    // one under the name "", each with its holder as this; undefined deletes the member.
    var analizzaJson = JSON.parse;
    function intero(v) {
        var n = Numero(v);
        return n !== n || n <= 0 ? 0 : minimo(piano(n), 9007199254740991);
    }
    // What the reviver is asked about at the member `nome` of `contenitore`, and the members below.
    function voce(contenitore, nome) {
        var v = contenitore[nome], nomi = null, n = 0, elenco = false;
        if (v !== null && typeof v === "object") {
            elenco = eArray(v);
            if (elenco)
                n = intero(v.length);
            else
                nomi = chiaviProprie(v);
        }
        return {contenitore: contenitore, nome: nome, valore: v, elenco: elenco, nomi: nomi, n: n, i: 0};
    }
    function nomeFiglio(v) { return v.elenco ? Testo(v.i) : v.nomi[v.i]; }
    function ravviva(valore, ripristino) {
        var pila = creaOggetto(null), cima = 0, risposta;
        pila[cima++] = voce({"": valore}, "");
        while (cima > 0) {
            var v = pila[cima - 1];
            if (v.i < (v.elenco ? v.n : v.nomi === null ? 0 : v.nomi.length)) {
                pila[cima++] = voce(v.valore, nomeFiglio(v));
                continue;
            }
            risposta = applica(ripristino, v.contenitore, [v.nome, v.valore]);
            if (--cima > 0) {
                var sopra = pila[cima - 1], nome = nomeFiglio(sopra);
                if (risposta === undefined)
                    eliminaRiflesso(sopra.valore, nome);
                else
                    definisciRiflesso(sopra.valore, nome,
                                      {value: risposta, writable: true, enumerable: true, configurable: true});
                ++sopra.i;
            }
        }
        return risposta;
    }
    metodo(JSON, "parse", function parse(testo, ripristino) {
        var t = typeof testo === "symbol" ? testo : Testo(testo);
        var valore = applica(analizzaJson, JSON, [misurato(t, JSON_)]);
        return typeof ripristino === "function" ? ravviva(valore, ripristino) : valore;
    });

    // Code the engine is handed while the script runs is measured, and gets its own direct evals
    // and the spreads of its calls guarded as the script's code does (the host's CodiceGuardato).
    function guardato(codice) {
        if (typeof codice !== "string")
            return codice;
        var guardata = applica(codiceGuardato, f, [misurato(codice, CODICE)]);
        return guardata === codice ? guardata : misurato(guardata, CODICE);
    }
    // Every way to the engine's eval but a direct call (an alias, this.eval, eval.call,
    // [s].map(eval)) finds the guarded one, which runs the code as any indirect eval does,
    // in the global scope. A direct call hands its code to %EVAL% first; the call's own look-up of
    // the name, which comes next from the same place, then finds the engine's eval, which alone
    // sees the caller's variables. (Where a name of the script's own stood for eval at that call,
    // no look-up came; the next one, from elsewhere, finds the guarded eval.) A value the script
    // gives the name takes its place.
    var evalNativa = G.eval, diretta = null, evalScript = evalNativa;
    var evalGuardata = {eval(codice) { return evalNativa(guardato(codice)); }}.eval;
    // The stack of the calls that led to the function that asks, without it.
    function chiamanti() {
        var pila = new ErroreNativo().stack;
        var prima = applica(cercaTesto, pila, ["\n"]);
        return applica(tagliaTesto, pila, [applica(cercaTesto, pila, ["\n", prima + 1]) + 1]);
    }
    definisci(G, "eval", {
        get: function () {
            var attesa = diretta;
            diretta = null;
            if (evalScript !== evalNativa)
                return evalScript;
            return attesa !== null && attesa === chiamanti() ? evalNativa : evalGuardata;
        },
        set: function (v) { evalScript = v === evalGuardata ? evalNativa : v; },
        configurable: true
    });
    definisci(G, "%EVAL%", {value: function (codice) {
        var guardata = guardato(codice);
        diretta = chiamanti();
        return guardata;
    }});

    // The one bound on what a call puts on the engine's stack from an array: each element a call
    // spreads, and each an apply, Reflect.apply or Reflect.construct hands over. The elements are
    // counted, and the engine's own apply, which measures what is left of the stack, is asked to
    // take as many and some room besides; more than fit are refused.
    var provaApply = Function.prototype.apply.bind(Boolean, null);
    var margineEspansione = 32768, espansioneCorta = 1024;
    function entraInPila(n) {
        if (n <= espansioneCorta)
            return;
        var sonda = creaOggetto(null);
        sonda.length = n + margineEspansione;
        try {
            provaApply(sonda);
        } catch (e) {
            throw erroreJScript(28, "Out of stack space");
        }
    }
    function elencoAmmesso(argomenti) {
        if (argomenti !== null && (typeof argomenti === "object" || typeof argomenti === "function"))
            entraInPila(intero(argomenti.length));
        return argomenti;
    }
    metodo(Function.prototype, "apply", function apply(questo, argomenti) {
        return argomenti === undefined || argomenti === null ? applica(this, questo, [])
                                                             : applica(this, questo, elencoAmmesso(argomenti));
    });
    metodo(Reflect, "apply", function apply(funzione, questo, argomenti) {
        return applica(funzione, questo, elencoAmmesso(argomenti));
    });
    metodo(Reflect, "construct", function construct(funzione, argomenti, nuova) {
        elencoAmmesso(argomenti);
        return arguments.length > 2 ? costruisci(funzione, argomenti, nuova) : costruisci(funzione, argomenti);
    });
    // The host hands each spread argument of a call here first (%ESPANSIONE%). Its elements are
    // counted in an array of their own, which needs no stack however many an iteration gives; the
    // engine then takes them from that array, by the iteration of arrays as the engine made it, or,
    // when the script changed it, by an iterator of the array's own.
    var iteratoreArray = Array.prototype[simboloIteratore];
    var protoIteratoreArray = prototipoDi([][simboloIteratore]());
    var prossimoArray = protoIteratoreArray.next;
    function datoNativo(o, nome, valore) {
        var d = descrittore(o, nome);
        return d !== undefined && d.value === valore;
    }
    definisci(G, "%ESPANSIONE%", {value: function (x) {
        var elementi = [...x], n = elementi.length;
        entraInPila(n);
        if (datoNativo(protoArray, simboloIteratore, iteratoreArray) &&
            datoNativo(protoIteratoreArray, "next", prossimoArray))
            return elementi;
        var i = 0, iteratore = creaOggetto(null), suo = creaOggetto(null);
        iteratore.next = function () {
            return i < n ? {value: elementi[i++], done: false} : {value: undefined, done: true};
        };
        suo[simboloIteratore] = function () { return iteratore; };
        return suo;
    }});
    // A bound function puts the arguments bound to it, and to the functions it binds in turn, on
    // the stack at every call without looking whether they fit: a function binds no more than the
    // room a spread leaves besides its elements. Each bound function keeps their count where the
    // script cannot change it. (The engine's WeakMap, which would keep it aside, ends the process
    // once one of its keys has gone to the collector.)
    var legaNativa = Function.prototype.bind, simboloLegati = Symbol("legati"), legatiMassimi = 16384;
    metodo(Function.prototype, "bind", function bind() {
        var prima = typeof this === "function" ? this[simboloLegati] : undefined;
        var n = (typeof prima === "number" && prima > 0 ? prima : 0) + (arguments.length > 1 ? arguments.length - 1 : 0);
        if (n > legatiMassimi)
            throw erroreJScript(28, "Out of stack space");
        var legata = applica(legaNativa, this, arguments);
        definisci(legata, simboloLegati, {value: n});
        return legata;
    });

    // An ArrayBuffer or a typed array is made, and filled or copied, in one call as well: none
    // holds more bytes than the longest string. A typed array over a buffer is only a view of it.
    var byteMassimi = 134217728;
    function byteBuffer(nome) {
        return typeof G[nome] === "function" ? descrittore(G[nome].prototype, "byteLength").get : undefined;
    }
    var byteArrayBuffer = byteBuffer("ArrayBuffer"), byteBufferCondiviso = byteBuffer("SharedArrayBuffer");
    // A constructor in place of another, with its prototype and statics: the engine's instanceof
    // takes no proxy. `prima` sees the arguments of new; of a call too when `ancheChiamata`.
    function avvolgi(nome, prima, ancheChiamata) {
        var nativo = G[nome];
        if (typeof nativo !== "function")
            return;
        var costruttore = function () {
            if (!new.target)
                return applica(nativo, undefined, ancheChiamata ? prima(arguments) : arguments);
            return costruisci(nativo, prima(arguments), new.target);
        };
        costruttore.prototype = nativo.prototype;
        impostaPrototipo(costruttore, nativo);
        definisci(costruttore, "name", {value: nome});
        G[nome] = costruttore;
    }
    // `misura` gives the bytes the arguments ask for, and the arguments to hand on.
    function limitaCostruttore(nome, misura) {
        var nativo = G[nome];
        avvolgi(nome, function (argomenti) {
            var misurati = misura(argomenti, nativo);
            if (misurati.byte > byteMassimi)
                throw erroreJScript(7, "Out of memory");
            return misurati.argomenti;
        });
    }
    // The length made a number once: a value's valueOf may give another number at each reading.
    function byte(a) {
        var n = Numero(a[0]);
        return {byte: n, argomenti: [n]};
    }
    limitaCostruttore("ArrayBuffer", byte);
    limitaCostruttore("SharedArrayBuffer", byte);
    function byteTipizzati(a, t) {
        var x = a[0];
        if (x === null || typeof x !== "object")
            return {byte: Numero(x) * t.BYTES_PER_ELEMENT, argomenti: a};
        if (misuraPropria(byteArrayBuffer, x) >= 0 ||
            (byteBufferCondiviso && misuraPropria(byteBufferCondiviso, x) >= 0))
            return {byte: 0, argomenti: a};
        var fissi = argomentiFissi(a, false);
        return {byte: fissi.n * t.BYTES_PER_ELEMENT, argomenti: fissi.argomenti};
    }
    // Function, and the constructor of generator functions, read code as eval does: each of their
    // texts is made a string once and guarded first. The engine's own are reached from nowhere:
    // neither as any function's constructor nor as the prototype of the host's.
    function guardaCostruttoreCodice(nativo) {
        var costruttore = function () {
            var testi = creaOggetto(null);
            testi.length = arguments.length;
            for (var i = 0; i < arguments.length; ++i)
                testi[i] = guardato(Testo(arguments[i]));
            return costruisci(nativo, testi, new.target || nativo);
        };
        costruttore.prototype = nativo.prototype;
        impostaPrototipo(costruttore, prototipoDi(nativo));
        definisci(costruttore, "name", {value: nativo.name});
        metodo(nativo.prototype, "constructor", costruttore);
        return costruttore;
    }
    G.Function = guardaCostruttoreCodice(G.Function);
    guardaCostruttoreCodice(prototipoDi(function* () {}).constructor);
    ["Int8Array", "Uint8Array", "Uint8ClampedArray", "Int16Array", "Uint16Array", "Int32Array", "Uint32Array",
     "Float32Array", "Float64Array", "BigInt64Array", "BigUint64Array"].forEach(function (nome) {
        limitaCostruttore(nome, byteTipizzati);
    });

    // Every error answers number and description as classic JScript's do: the engine's own
    // errors get the classic number and text of their kind; a script's own values come first.
    var facolta = 2146828288;
    function trova(re, testo) { return applica(eseguiNativa, re, [testo]); }
    function classico(e) {
        if (e instanceof ErroreRiferimento) {
            var nome = trova(/^(.*) is not defined$/, e.message);
            return [5009, nome ? "'" + nome[1] + "' is undefined" : e.message];
        }
        if (e instanceof ErroreTipo) {
            if (trova(/not a function/, e.message))
                return [5002, "Function expected"];
            if (trova(/null|undefined/, e.message))
                return [5007, "Object expected"];
            return [13, "Type mismatch"];
        }
        // Code nested deeper than the engine reads is out of its stack, not wrong.
        if (e instanceof ErroreSintassi)
            return trova(/depth exceeded/, e.message) ? [28, "Out of stack space"] : [1002, "Syntax error"];
        if (e instanceof ErroreIntervallo)
            return [5029, e.message];
        return [0, e.message];
    }
    function proprietaErrore(nome, i) {
        definisci(ErroreNativo.prototype, nome, {
            configurable: true,
            get: function () {
                var c = classico(this);
                return i === 0 ? (c[0] ? c[0] - facolta : 0) : c[1];
            },
            set: function (v) { dato(this, nome, v); }
        });
    }
    proprietaErrore("number", 0);
    proprietaErrore("description", 1);
    // An error a catch takes carries its classic text in message as well (the host starts every
    // catch block with this); the script's own errors keep what the script gave them.
    definisci(G, "%CLASSICO%", {value: function (e) {
        if (!(e instanceof ErroreNativo) || applica(proprio, e, ["description"]))
            return e;
        try {
            var c = classico(e);
            dato(e, "number", c[0] ? c[0] - facolta : 0);
            dato(e, "description", c[1]);
            definisci(e, "message", {value: c[1], writable: true, configurable: true});
        } catch (x) {
        }
        return e;
    }});
    // new Error(number, description) as well as new Error(message).
    G.Error = function Error(a, b) {
        if (typeof a !== "number")
            return arguments.length ? new ErroreNativo(a) : new ErroreNativo();
        var testo = b === undefined ? "" : Testo(b);
        var x = new ErroreNativo(testo);
        dato(x, "number", a);
        dato(x, "description", testo);
        return x;
    };
    G.Error.prototype = ErroreNativo.prototype;

    // JScript's: getYear gives the years since 1900 only for the 1900s.
    var DataNativa = Date, protoData = Date.prototype;
    function diData(nome) {
        var nativa = protoData[nome];
        return function (d) { return applica(nativa, d, []); };
    }
    var annoPieno = diData("getFullYear"), tempo = diData("getTime"), scarto = diData("getTimezoneOffset");
    var giornoUTC = diData("getUTCDay"), dataUTC = diData("getUTCDate"), meseUTC = diData("getUTCMonth");
    var annoUTC = diData("getUTCFullYear"), oreUTC = diData("getUTCHours"), minutiUTC = diData("getUTCMinutes");
    var secondiUTC = diData("getUTCSeconds"), testoData = diData("toString");
    metodo(protoData, "getYear", function getYear() {
        var y = annoPieno(this);
        return y >= 1900 && y < 2000 ? y - 1900 : y;
    });
    // JScript's: "Fri, 5 Jan 2024 07:08:09 UTC"; NaN for a date that is none.
    var nomiGiorni = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];
    var nomiMesi = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
    function dueCifre(n) { return (n < 10 ? "0" : "") + n; }
    metodo(protoData, "toUTCString", function toUTCString() {
        if (nonNumero(tempo(this)))
            return "NaN";
        var anno = annoUTC(this);
        return nomiGiorni[giornoUTC(this)] + ", " + dataUTC(this) + " " + nomiMesi[meseUTC(this)] + " "
            + (anno > 0 ? anno : (1 - anno) + " B.C.") + " " + dueCifre(oreUTC(this)) + ":"
            + dueCifre(minutiUTC(this)) + ":" + dueCifre(secondiUTC(this)) + " UTC";
    });
    metodo(protoData, "toGMTString", protoData.toUTCString);

    // JScript's getVarDate gives the date as COM's VT_DATE: typeof calls it "date" (the host hands
    // typeof's operand to kTipoJScript), as a number it is the days since 30 December 1899 in
    // local time, as a text the date's own, and new Date takes it back.
    var giorno = 86400000, simboloTempo = Symbol("tempo");
    function dataVariant(v) { return v !== null && typeof v === "object" && applica(proprio, v, [simboloTempo]); }
    function tempoVariant(v) { return v[simboloTempo]; }
    var protoVariant = creaOggetto(null);
    protoVariant[Symbol.toPrimitive] = function (tipo) {
        var ms = tempoVariant(this);
        if (tipo !== "number")
            return testoData(new DataNativa(ms));
        var locale = ms - scarto(new DataNativa(ms)) * 60000;
        var giorni = piano(locale / giorno), ora = (locale - giorni * giorno) / giorno;
        giorni += 25569;
        return giorni < 0 ? giorni - ora : giorni + ora;
    };
    congela(protoVariant);
    metodo(protoData, "getVarDate", function getVarDate() {
        var v = creaOggetto(protoVariant);
        definisci(v, simboloTempo, {value: tempo(this)});
        return congela(v);
    });
    avvolgi("Date", function (argomenti) {
        return argomenti.length === 1 && dataVariant(argomenti[0]) ? [tempoVariant(argomenti[0])] : argomenti;
    });
    definisci(G, "%TIPO%", {value: function (v) { return dataVariant(v) ? "date" : typeof v; }});

    G.ScriptEngine = function () { return "JScript"; };
    G.ScriptEngineMajorVersion = function () { return 5; };
    G.ScriptEngineMinorVersion = function () { return 8; };
    G.ScriptEngineBuildVersion = function () { return 16384; };

    // The elements an Enumerator or a VBArray walks: an array's, a dictionary's keys, or those of
    // an object with Count and Item.
    function elementi(c) {
        if (c instanceof VBArray)
            return c.toArray();
        if (eArray(c))
            return applica(tagliaArray, c, []);
        if (c !== null && c !== undefined && typeof c.Keys === "function")
            return applica(daArrayPesato, ArrayNativo, [c.Keys()]);
        if (c !== null && c !== undefined && typeof c.Count === "number" && typeof c.Item === "function") {
            var lista = [];
            for (var i = 0; i < c.Count; ++i)
                lista[i] = c.Item(i);
            return lista;
        }
        throw erroreJScript(438, "Object doesn't support this property or method");
    }
    function Enumerator(c) {
        if (!(this instanceof Enumerator))
            return new Enumerator(c);
        var lista = c === undefined ? [] : elementi(c);
        var i = 0;
        this.atEnd = function () { return i >= lista.length; };
        this.item = function () { return i < lista.length ? lista[i] : undefined; };
        this.moveNext = function () { if (i < lista.length) ++i; };
        this.moveFirst = function () { i = 0; };
    }
    function VBArray(a) {
        if (!(this instanceof VBArray))
            return new VBArray(a);
        if (!eArray(a) && !(a instanceof VBArray))
            throw erroreJScript(5028, "VBArray expected");
        var lista = a instanceof VBArray ? a.toArray() : applica(tagliaArray, a, []);
        this.toArray = function () { return applica(tagliaArray, lista, []); };
        this.dimensions = function () { return 1; };
        this.lbound = function (d) { controllaDimensione(d); return 0; };
        this.ubound = function (d) { controllaDimensione(d); return lista.length - 1; };
        this.getItem = function (i) {
            if (typeof i !== "number" || i < 0 || i >= lista.length)
                throw erroreJScript(9, "Subscript out of range");
            return lista[i];
        };
    }
    function controllaDimensione(d) {
        if (d !== undefined && d !== 1)
            throw erroreJScript(9, "Subscript out of range");
    }
    G.Enumerator = Enumerator;
    G.VBArray = VBArray;

    // The member's name as `nomi` spells it, whatever the case of `p`; undefined when it has none.
    function nomeTrovato(nomi, p) {
        if (typeof p !== "string")
            return undefined;
        var n = minuscolo(p);
        return applica(proprio, nomi, [n]) ? nomi[n] : undefined;
    }

    function nomeVero(nomi, p) {
        var n = nomeTrovato(nomi, p);
        return n === undefined ? p : n;
    }

    function oggetto(d) {
        var id = d.id, nomi = d.nomi, metodi = d.metodi, classe = d.classe;
        var funzioni = {};
        return new ProxyNativo({}, {
            get: function (t, p) {
                if (p === simboloEtichetta)
                    return classe;
                var n = nomeTrovato(nomi, p);
                if (n === undefined)
                    return t[p];
                var w = funzioni[n];
                if (w)
                    return w;
                if (!applica(proprio, metodi, [n]))
                    return applica(leggi, f, [id, n]);
                w = function () { return applica(chiama, f, [id, n, arguments]); };
                funzioni[n] = w;
                return w;
            },
            set: function (t, p, v) {
                var n = nomeTrovato(nomi, p);
                if (n === undefined)
                    t[p] = v;
                else
                    applica(scrivi, f, [id, n, v]);
                return true;
            },
            has: function (t, p) { return nomeTrovato(nomi, p) !== undefined || p in t; }
        });
    }

    var membri = Object.create(null);
    function membro(p) {
        return typeof p === "string" ? membri[minuscolo(p)] : undefined;
    }
    Object.setPrototypeOf(G, new Proxy(Object.create(Object.getPrototypeOf(G)), {
        get: function (t, p, r) {
            if (typeof p !== "string" || p in t)
                return leggiRiflesso(t, p, r);
            var o = membro(p);
            if (o)
                return o[p];
            throw new ErroreRiferimento(p + " is not defined");
        },
        set: function (t, p, v, r) {
            var o = p in t ? undefined : membro(p);
            if (!o)
                return scriviRiflesso(t, p, v, r);
            o[p] = v;
            return true;
        },
        has: function (t, p) { return p in t || membro(p) !== undefined; }
    }));

    var nomiDizionario = {add: "Add", comparemode: "CompareMode", count: "Count", exists: "Exists", item: "Item",
                          items: "Items", keys: "Keys", remove: "Remove", removeall: "RemoveAll"};
    function Dizionario() {
        var voci = new MappaNativa();
        var confronto = 0;
        function chiave(k) {
            return confronto !== 0 && typeof k === "string" ? minuscolo(k) : k;
        }
        function elenco(i) {
            return applica(daArray, ArrayNativo, [applica(valoriMappa, voci, []), function (voce) { return voce[i]; }]);
        }
        // Called as d(k) the dictionary gives the item, as a COM object's default member does.
        var d = function (k) { return d.Item(k); };
        assegna(d, {
            Add: function (k, v) {
                if (applica(haMappa, voci, [chiave(k)]))
                    throw erroreJScript(457, "This key is already associated with an element of this collection");
                applica(scriviMappa, voci, [chiave(k), [k, v]]);
            },
            Exists: function (k) { return applica(haMappa, voci, [chiave(k)]); },
            // Item(k, v) stores: the host writes d.Item(k) = v so before the script compiles.
            Item: function (k, v) {
                if (arguments.length > 1) {
                    var nuova = applica(leggiMappa, voci, [chiave(k)]);
                    if (nuova)
                        nuova[1] = v;
                    else
                        applica(scriviMappa, voci, [chiave(k), [k, v]]);
                    return;
                }
                var voce = applica(leggiMappa, voci, [chiave(k)]);
                if (!voce) {
                    voce = [k, undefined];
                    applica(scriviMappa, voci, [chiave(k), voce]);
                }
                return voce[1];
            },
            Items: function () { return elenco(1); },
            Keys: function () { return elenco(0); },
            Remove: function (k) {
                if (!applica(eliminaMappa, voci, [chiave(k)]))
                    throw erroreJScript(32811, "Element not found");
            },
            RemoveAll: function () { applica(svuotaMappa, voci, []); }
        });
        definisci(d, "Count", {get: function () { return applica(misuraMappa, voci, []); }});
        definisci(d, "CompareMode", {
            get: function () { return confronto; },
            set: function (v) {
                if (applica(misuraMappa, voci, []) > 0)
                    throw erroreJScript(5, "Invalid procedure call or argument");
                confronto = Numero(v) | 0;
            }
        });
        return new ProxyNativo(d, {
            apply: function (t, questo, argomenti) { return t.Item(argomenti[0]); },
            get: function (t, p) { return p === simboloEtichetta ? "Dictionary" : t[nomeVero(nomiDizionario, p)]; },
            set: function (t, p, v) { t[nomeVero(nomiDizionario, p)] = v; return true; }
        });
    }

    G.MsgBox = function MsgBox() { return applica(mostra, f, arguments); };
    G.InputBox = function InputBox() { return applica(chiedi, f, arguments); };
    G.ActiveXObject = function (progId) {
        var nome = Testo(progId);
        if (minuscolo(nome) === "scripting.dictionary")
            return Dizionario();
        var d = applica(creaProgramma, f, [nome]);
        if (!d)
            throw erroreJScript(429, "Automation server can't create object");
        return oggetto(d);
    };

    return {
        oggetto: oggetto,
        membri: function (nomi, o) {
            for (var n in nomi)
                if (!(n in membri))
                    membri[n] = o;
        }
    };
})
