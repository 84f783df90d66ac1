// The JScript code the host runs in every new engine before a script; the host evaluates this
// file as it stands, so an error names its own line here. %TIPO%, %CLASSICO%, %EVAL% and
// %ESPANSIONE% stand for the names the rewriting of a script calls (riscritturajscript.h): the host
// puts them in first.
//
// The object proxy stands for an object on the program's thread, reached through the host's
// functions by the object's number; it keeps one wrapper per method, made on first use: making a
// closure at every call would cost more than the call itself. The host's functions throw a
// member's failure, or the error of the call.
//
// The added objects' members stand behind the global object, in a proxy that is its prototype:
// the names the script and the language define are found first, and only a name found nowhere
// else reaches the members, or else the error an undefined name gives.
//
// Scripting.Dictionary keeps its entries in the order they were added; with CompareMode other than
// 0 text keys are compared without regard to case. Keys and Items give arrays.
(function (G, f) {
    var proprio = Object.prototype.hasOwnProperty;
    // Taken before the script can change them: what the guards below call.
    var applica = Reflect.apply, costruisci = Reflect.construct, Testo = String;

    // JScript numbers its run-time errors with the language's facility over VBScript's number.
    function erroreJScript(numero, testo) {
        var x = new Error(testo);
        x.description = testo;
        x.number = numero - 2146828288;
        return x;
    }

    // The built-ins that make a whole array or string in one call, which no watchdog can stop
    // half-way, refuse more than a script's arrays and strings may hold (as VBScript's).
    var elementiMassimi = 16777216, lettereMassime = 67108864;
    function limita(proto, nome, massimo, misura) {
        var originale = proto[nome];
        Object.defineProperty(proto, nome, {
            value: function () {
                if (misura(this, arguments) > massimo)
                    throw erroreJScript(7, "Out of memory");
                return originale.apply(this, arguments);
            },
            writable: true, configurable: true
        });
    }
    function lunghezza(o) { return Number(Object(o).length) || 0; }
    limita(Array.prototype, "fill", elementiMassimi, lunghezza);
    limita(Array.prototype, "join", lettereMassime, lunghezza);
    limita(String.prototype, "repeat", lettereMassime, function (t, a) { return String(t).length * Number(a[0]); });
    limita(String.prototype, "padStart", lettereMassime, function (t, a) { return Number(a[0]); });
    limita(String.prototype, "padEnd", lettereMassime, function (t, a) { return Number(a[0]); });

    // Nor can it stop the built-ins that make an array or a string of any size from one call, so
    // each weighs its result first: one that would not fit in the memory the script has left
    // (the host's MemoriaRestante) is refused before it starts. The weight is the most the result
    // may hold, at what the engine spends on each element and each letter; a result too small
    // to matter is not weighed.
    var memoriaRestante = f.MemoriaRestante;
    var byteElemento = 80, byteLettera = 2, pesoTrascurabile = 1048576;
    function pesa(byte) {
        if (byte > pesoTrascurabile && byte > memoriaRestante.call(f))
            throw erroreJScript(7, "Out of memory");
    }
    function pesato(proto, nome, peso) {
        var originale = proto[nome];
        Object.defineProperty(proto, nome, {
            value: function () {
                pesa(peso(this, arguments));
                return originale.apply(this, arguments);
            },
            writable: true, configurable: true
        });
    }
    function lettere(o) { return o === null || o === undefined ? 0 : String(o).length; }
    // How many pieces a search for `cercato` may find in a text of n letters.
    function pezzi(n, cercato) {
        if (typeof cercato === "string" && cercato.length > 0)
            return Math.floor(n / cercato.length) + 1;
        return n + 1;
    }
    function globale(r) { return r instanceof RegExp && r.global; }
    pesato(String.prototype, "split", function (t, a) {
        var n = lettere(t), k = pezzi(n, a[0]);
        if (a[1] !== undefined)
            k = Math.min(k, a[1] >>> 0);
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
    pesato(String.prototype, "repeat", function (t, a) { return lettere(t) * Number(a[0]) * byteLettera; });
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
    var daArray = Array.from;
    Array.from = function (elementi) {
        var k = typeof elementi === "string" ? elementi.length
            : elementi instanceof Map || elementi instanceof Set ? elementi.size
            : lunghezza(elementi);
        pesa(k * byteElemento);
        return daArray.apply(this, arguments);
    };

    // The engine's regular expressions give up on a long text that makes them backtrack much,
    // and then answer that nothing matches. A search that found nothing in a long text is asked
    // again of the host's engine, which says whether something does match (or gives up too): the
    // script then gets an error, never a wrong answer.
    var trovaRegExp = f.TrovaRegExp, testoLungo = 1024, RegExpNativa = RegExp;
    var provaNativa = RegExp.prototype.test, eseguiNativa = RegExp.prototype.exec;
    function dubbio(r, testo) {
        if (!(r instanceof RegExpNativa) || testo.length < testoLungo)
            return;
        var risposta = trovaRegExp.call(f, r.source, r.flags, testo);
        if (risposta === 1 || risposta === 2)
            throw erroreJScript(28, "Out of stack space");
    }
    function senzaNulla(r, testo) {
        if (!(r instanceof RegExpNativa) || testo.length < testoLungo)
            return;
        // A replacement may leave the text as it was: only a search that finds nothing counts.
        var semplice = new RegExpNativa(r.source, r.flags.replace(/[gy]/g, ""));
        if (eseguiNativa.call(semplice, testo) === null)
            dubbio(r, testo);
    }
    metodo(RegExp.prototype, "test", function (s) {
        var da = this.lastIndex, trovata = provaNativa.call(this, s);
        if (!trovata && !this.sticky)
            dubbio(this, String(s).slice(this.global ? da : 0));
        return trovata;
    });
    metodo(RegExp.prototype, "exec", function (s) {
        var da = this.lastIndex, trovata = eseguiNativa.call(this, s);
        if (trovata === null && !this.sticky)
            dubbio(this, String(s).slice(this.global ? da : 0));
        return trovata;
    });
    var cercaNativa = String.prototype.search, sostituisciNativa = String.prototype.replace;
    var dividiNativa = String.prototype.split;
    metodo(String.prototype, "search", function (r) {
        var posto = cercaNativa.apply(this, arguments);
        if (posto < 0)
            dubbio(r, String(this));
        return posto;
    });
    metodo(String.prototype, "replace", function (r) {
        var testo = String(this), nuovo = sostituisciNativa.apply(this, arguments);
        if (nuovo === testo)
            senzaNulla(r, testo);
        return nuovo;
    });
    metodo(String.prototype, "split", function (r) {
        var pezzi = dividiNativa.apply(this, arguments);
        if (pezzi.length === 1)
            senzaNulla(r, String(this));
        return pezzi;
    });

    // The engine reads the elements of an array in code, or in JSON text, onto a stack it does not
    // watch; the host's TroppiSospesi says whether a text holds more at once than the stack takes.
    // Only a long text can.
    var troppiSospesi = f.TroppiSospesi, testoSospeso = 65536;
    function sospesi(testo, json) {
        if (typeof testo === "string" && testo.length > testoSospeso && applica(troppiSospesi, f, [testo, json]))
            throw erroreJScript(28, "Out of stack space");
    }
    var analizzaJson = JSON.parse;
    metodo(JSON, "parse", function (testo, ripristino) {
        var t = typeof testo === "symbol" ? testo : Testo(testo);
        sospesi(t, true);
        return applica(analizzaJson, JSON, arguments.length > 1 ? [t, ripristino] : [t]);
    });

    // Code the engine is handed while the script runs is weighed, and gets its own direct evals
    // and the spreads of its calls guarded as the script's code does (the host's CodiceGuardato).
    var codiceGuardato = f.CodiceGuardato;
    function guardato(codice) {
        sospesi(codice, false);
        return typeof codice === "string" ? applica(codiceGuardato, f, [codice]) : codice;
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
    var cercaTesto = String.prototype.indexOf, tagliaTesto = String.prototype.slice;
    // The stack of the calls that led to the function that asks, without it.
    function chiamanti() {
        var pila = new ErroreNativo().stack;
        var prima = applica(cercaTesto, pila, ["\n"]);
        return applica(tagliaTesto, pila, [applica(cercaTesto, pila, ["\n", prima + 1]) + 1]);
    }
    Object.defineProperty(G, "eval", {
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
    Object.defineProperty(G, "%EVAL%", {value: function (codice) {
        var guardata = guardato(codice);
        diretta = chiamanti();
        return guardata;
    }});

    // The elements a call spreads go on the engine's stack: the host hands each spread argument
    // here first (%ESPANSIONE%). They are counted in an array of their own, which needs no stack
    // however many an iteration gives; then apply, which measures what is left of the stack, is
    // asked to take as many and some room besides, and a spread that would not fit is refused.
    // The engine then takes the elements from that array, by the iteration of arrays as the
    // engine made it, or, when the script changed it, by an iterator of the array's own.
    var creaOggetto = Object.create, descrittore = Object.getOwnPropertyDescriptor;
    var provaApply = Function.prototype.apply.bind(Boolean, null);
    var margineEspansione = 32768, espansioneCorta = 1024;
    var simboloIteratore = Symbol.iterator, iteratoreArray = Array.prototype[simboloIteratore];
    var protoIteratoreArray = Object.getPrototypeOf([][simboloIteratore]());
    var prossimoArray = protoIteratoreArray.next;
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
    function datoNativo(o, nome, valore) {
        var d = descrittore(o, nome);
        return d !== undefined && d.value === valore;
    }
    Object.defineProperty(G, "%ESPANSIONE%", {value: function (x) {
        var elementi = [...x], n = elementi.length;
        entraInPila(n);
        if (datoNativo(Array.prototype, simboloIteratore, iteratoreArray) &&
            datoNativo(protoIteratoreArray, "next", prossimoArray))
            return elementi;
        var i = 0, iteratore = creaOggetto(null), proprio = creaOggetto(null);
        iteratore.next = function () {
            return i < n ? {value: elementi[i++], done: false} : {value: undefined, done: true};
        };
        proprio[simboloIteratore] = function () { return iteratore; };
        return proprio;
    }});
    // A bound function puts the arguments bound to it, and to the functions it binds in turn, on
    // the stack at every call without looking whether they fit: a function binds no more than the
    // room a spread leaves besides its elements.
    var legaNativa = Function.prototype.bind, legati = new WeakMap(), legatiMassimi = 16384;
    var leggiLegati = WeakMap.prototype.get, scriviLegati = WeakMap.prototype.set;
    metodo(Function.prototype, "bind", function () {
        var n = (applica(leggiLegati, legati, [this]) || 0) + (arguments.length > 1 ? arguments.length - 1 : 0);
        if (n > legatiMassimi)
            throw erroreJScript(28, "Out of stack space");
        var legata = applica(legaNativa, this, arguments);
        applica(scriviLegati, legati, [legata, n]);
        return legata;
    });

    // An ArrayBuffer or a typed array is made, and filled or copied, in one call as well: none
    // holds more bytes than the longest string. A typed array over a buffer is only a view of it.
    var byteMassimi = 134217728;
    var Buffer = G.ArrayBuffer, BufferCondiviso = G.SharedArrayBuffer;
    // A constructor in place of another, with its prototype and statics: the engine's instanceof
    // takes no proxy. `prima` sees the arguments of new; of a call too when `ancheChiamata`.
    function avvolgi(nome, prima, ancheChiamata) {
        var nativo = G[nome];
        if (typeof nativo !== "function")
            return;
        var costruttore = function () {
            if (!new.target)
                return nativo.apply(undefined, ancheChiamata ? prima(arguments) : arguments);
            return Reflect.construct(nativo, prima(arguments), new.target);
        };
        costruttore.prototype = nativo.prototype;
        Object.setPrototypeOf(costruttore, nativo);
        Object.defineProperty(costruttore, "name", {value: nome});
        G[nome] = costruttore;
    }
    function limitaCostruttore(nome, misura) {
        var nativo = G[nome];
        avvolgi(nome, function (argomenti) {
            if (misura(argomenti, nativo) > byteMassimi)
                throw erroreJScript(7, "Out of memory");
            return argomenti;
        });
    }
    function byte(a) { return Number(a[0]); }
    limitaCostruttore("ArrayBuffer", byte);
    limitaCostruttore("SharedArrayBuffer", byte);
    function byteTipizzati(a, t) {
        var x = a[0];
        if (x instanceof Buffer || (BufferCondiviso && x instanceof BufferCondiviso))
            return 0;
        return (x !== null && typeof x === "object" ? lunghezza(x) : Number(x)) * t.BYTES_PER_ELEMENT;
    }
    // Function, and the constructor of generator functions, read code as eval does: each of their
    // texts is made a string once and guarded first. The engine's own are reached from nowhere:
    // neither as any function's constructor nor as the prototype of the host's.
    function guardaCostruttoreCodice(nativo) {
        var costruttore = function () {
            var testi = [];
            for (var i = 0; i < arguments.length; ++i)
                testi[i] = guardato(Testo(arguments[i]));
            return costruisci(nativo, testi, new.target || nativo);
        };
        costruttore.prototype = nativo.prototype;
        Object.setPrototypeOf(costruttore, Object.getPrototypeOf(nativo));
        Object.defineProperty(costruttore, "name", {value: nativo.name});
        metodo(nativo.prototype, "constructor", costruttore);
        return costruttore;
    }
    G.Function = guardaCostruttoreCodice(G.Function);
    guardaCostruttoreCodice(Object.getPrototypeOf(function* () {}).constructor);
    ["Int8Array", "Uint8Array", "Uint8ClampedArray", "Int16Array", "Uint16Array", "Int32Array", "Uint32Array",
     "Float32Array", "Float64Array", "BigInt64Array", "BigUint64Array"].forEach(function (nome) {
        limitaCostruttore(nome, byteTipizzati);
    });

    // Every error answers number and description as classic JScript's do: the engine's own
    // errors get the classic number and text of their kind; a script's own values come first.
    var ErroreNativo = G.Error;
    var facolta = 2146828288;
    function classico(e) {
        if (e instanceof ReferenceError) {
            var nome = /^(.*) is not defined$/.exec(e.message);
            return [5009, nome ? "'" + nome[1] + "' is undefined" : e.message];
        }
        if (e instanceof TypeError) {
            if (/not a function/.test(e.message))
                return [5002, "Function expected"];
            if (/null|undefined/.test(e.message))
                return [5007, "Object expected"];
            return [13, "Type mismatch"];
        }
        // Code nested deeper than the engine reads is out of its stack, not wrong.
        if (e instanceof SyntaxError)
            return /depth exceeded/.test(e.message) ? [28, "Out of stack space"] : [1002, "Syntax error"];
        if (e instanceof RangeError)
            return [5029, e.message];
        return [0, e.message];
    }
    function proprietaErrore(nome, i) {
        Object.defineProperty(ErroreNativo.prototype, nome, {
            configurable: true,
            get: function () {
                var c = classico(this);
                return i === 0 ? (c[0] ? c[0] - facolta : 0) : c[1];
            },
            set: function (v) {
                Object.defineProperty(this, nome, {value: v, writable: true, configurable: true, enumerable: true});
            }
        });
    }
    proprietaErrore("number", 0);
    proprietaErrore("description", 1);
    // An error a catch takes carries its classic text in message as well (the host starts every
    // catch block with this); the script's own errors keep what the script gave them.
    Object.defineProperty(G, "%CLASSICO%", {value: function (e) {
        if (!(e instanceof ErroreNativo) || proprio.call(e, "description"))
            return e;
        try {
            var c = classico(e);
            e.number = c[0] ? c[0] - facolta : 0;
            e.description = c[1];
            Object.defineProperty(e, "message", {value: c[1], writable: true, configurable: true});
        } catch (x) {
        }
        return e;
    }});
    // new Error(number, description) as well as new Error(message).
    G.Error = function Error(a, b) {
        if (typeof a !== "number")
            return arguments.length ? new ErroreNativo(a) : new ErroreNativo();
        var testo = b === undefined ? "" : String(b);
        var x = new ErroreNativo(testo);
        x.number = a;
        x.description = testo;
        return x;
    };
    G.Error.prototype = ErroreNativo.prototype;

    // JScript's: getYear gives the years since 1900 only for the 1900s.
    Date.prototype.getYear = function () {
        var y = this.getFullYear();
        return y >= 1900 && y < 2000 ? y - 1900 : y;
    };
    function metodo(proto, nome, f) {
        Object.defineProperty(proto, nome, {value: f, writable: true, configurable: true});
    }
    // JScript's: "Fri, 5 Jan 2024 07:08:09 UTC"; NaN for a date that is none.
    var nomiGiorni = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];
    var nomiMesi = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
    function dueCifre(n) { return (n < 10 ? "0" : "") + n; }
    metodo(Date.prototype, "toUTCString", function () {
        if (isNaN(this.getTime()))
            return "NaN";
        var anno = this.getUTCFullYear();
        return nomiGiorni[this.getUTCDay()] + ", " + this.getUTCDate() + " " + nomiMesi[this.getUTCMonth()] + " "
            + (anno > 0 ? anno : (1 - anno) + " B.C.") + " " + dueCifre(this.getUTCHours()) + ":"
            + dueCifre(this.getUTCMinutes()) + ":" + dueCifre(this.getUTCSeconds()) + " UTC";
    });
    metodo(Date.prototype, "toGMTString", Date.prototype.toUTCString);

    // JScript's getVarDate gives the date as COM's VT_DATE: typeof calls it "date" (the host hands
    // typeof's operand to kTipoJScript), as a number it is the days since 30 December 1899 in
    // local time, as a text the date's own, and new Date takes it back.
    var DataNativa = Date, giorno = 86400000, tempiVariant = new WeakMap();
    var protoVariant = Object.create(null);
    protoVariant[Symbol.toPrimitive] = function (tipo) {
        var ms = tempiVariant.get(this);
        if (tipo !== "number")
            return new DataNativa(ms).toString();
        var locale = ms - new DataNativa(ms).getTimezoneOffset() * 60000;
        var giorni = Math.floor(locale / giorno), ora = (locale - giorni * giorno) / giorno;
        giorni += 25569;
        return giorni < 0 ? giorni - ora : giorni + ora;
    };
    Object.freeze(protoVariant);
    function dataVariant(v) { return v !== null && typeof v === "object" && tempiVariant.has(v); }
    metodo(Date.prototype, "getVarDate", function () {
        var v = Object.create(protoVariant);
        tempiVariant.set(v, this.getTime());
        return Object.freeze(v);
    });
    avvolgi("Date", function (argomenti) {
        return argomenti.length === 1 && dataVariant(argomenti[0]) ? [tempiVariant.get(argomenti[0])] : argomenti;
    });
    Object.defineProperty(G, "%TIPO%", {value: function (v) { return dataVariant(v) ? "date" : typeof v; }});

    G.ScriptEngine = function () { return "JScript"; };
    G.ScriptEngineMajorVersion = function () { return 5; };
    G.ScriptEngineMinorVersion = function () { return 8; };
    G.ScriptEngineBuildVersion = function () { return 16384; };

    // The elements an Enumerator or a VBArray walks: an array's, a dictionary's keys, or those of
    // an object with Count and Item.
    function elementi(c) {
        if (c instanceof VBArray)
            return c.toArray();
        if (Array.isArray(c))
            return c.slice();
        if (c !== null && c !== undefined && typeof c.Keys === "function")
            return Array.from(c.Keys());
        if (c !== null && c !== undefined && typeof c.Count === "number" && typeof c.Item === "function") {
            var lista = [];
            for (var i = 0; i < c.Count; ++i)
                lista.push(c.Item(i));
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
        if (!Array.isArray(a) && !(a instanceof VBArray))
            throw erroreJScript(5028, "VBArray expected");
        var lista = a instanceof VBArray ? a.toArray() : a.slice();
        this.toArray = function () { return lista.slice(); };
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
        var n = p.toLowerCase();
        return proprio.call(nomi, n) ? nomi[n] : undefined;
    }

    function nomeVero(nomi, p) {
        var n = nomeTrovato(nomi, p);
        return n === undefined ? p : n;
    }

    // Looked up once: each lookup of a host function makes a new function object.
    var chiama = f.Chiama, leggi = f.Leggi, scrivi = f.Scrivi;

    function oggetto(d) {
        var id = d.id, nomi = d.nomi, metodi = d.metodi, classe = d.classe;
        var funzioni = {};
        return new Proxy({}, {
            get: function (t, p) {
                if (p === Symbol.toStringTag)
                    return classe;
                var n = nomeTrovato(nomi, p);
                if (n === undefined)
                    return t[p];
                var w = funzioni[n];
                if (w)
                    return w;
                if (!proprio.call(metodi, n))
                    return leggi.call(f, id, n);
                w = function () { return chiama.call(f, id, n, arguments); };
                funzioni[n] = w;
                return w;
            },
            set: function (t, p, v) {
                var n = nomeTrovato(nomi, p);
                if (n === undefined)
                    t[p] = v;
                else
                    scrivi.call(f, id, n, v);
                return true;
            },
            has: function (t, p) { return nomeTrovato(nomi, p) !== undefined || p in t; }
        });
    }

    var membri = Object.create(null);
    function membro(p) {
        return typeof p === "string" ? membri[p.toLowerCase()] : undefined;
    }
    Object.setPrototypeOf(G, new Proxy(Object.create(Object.getPrototypeOf(G)), {
        get: function (t, p, r) {
            if (typeof p !== "string" || p in t)
                return Reflect.get(t, p, r);
            var o = membro(p);
            if (o)
                return o[p];
            throw new ReferenceError(p + " is not defined");
        },
        set: function (t, p, v, r) {
            var o = p in t ? undefined : membro(p);
            if (!o)
                return Reflect.set(t, p, v, r);
            o[p] = v;
            return true;
        },
        has: function (t, p) { return p in t || membro(p) !== undefined; }
    }));

    var nomiDizionario = {add: "Add", comparemode: "CompareMode", count: "Count", exists: "Exists", item: "Item",
                          items: "Items", keys: "Keys", remove: "Remove", removeall: "RemoveAll"};
    function Dizionario() {
        var voci = new Map();
        var confronto = 0;
        function chiave(k) {
            return confronto !== 0 && typeof k === "string" ? k.toLowerCase() : k;
        }
        function elenco(i) {
            return Array.from(voci.values(), function (voce) { return voce[i]; });
        }
        // Called as d(k) the dictionary gives the item, as a COM object's default member does.
        var d = function (k) { return d.Item(k); };
        Object.assign(d, {
            Add: function (k, v) {
                if (voci.has(chiave(k)))
                    throw erroreJScript(457, "This key is already associated with an element of this collection");
                voci.set(chiave(k), [k, v]);
            },
            Exists: function (k) { return voci.has(chiave(k)); },
            // Item(k, v) stores: the host writes d.Item(k) = v so before the script compiles.
            Item: function (k, v) {
                if (arguments.length > 1) {
                    var nuova = voci.get(chiave(k));
                    if (nuova)
                        nuova[1] = v;
                    else
                        voci.set(chiave(k), [k, v]);
                    return;
                }
                var voce = voci.get(chiave(k));
                if (!voce) {
                    voce = [k, undefined];
                    voci.set(chiave(k), voce);
                }
                return voce[1];
            },
            Items: function () { return elenco(1); },
            Keys: function () { return elenco(0); },
            Remove: function (k) {
                if (!voci.delete(chiave(k)))
                    throw erroreJScript(32811, "Element not found");
            },
            RemoveAll: function () { voci.clear(); }
        });
        Object.defineProperty(d, "Count", {get: function () { return voci.size; }});
        Object.defineProperty(d, "CompareMode", {
            get: function () { return confronto; },
            set: function (v) {
                if (voci.size > 0)
                    throw erroreJScript(5, "Invalid procedure call or argument");
                confronto = Number(v) | 0;
            }
        });
        return new Proxy(d, {
            apply: function (t, questo, argomenti) { return t.Item(argomenti[0]); },
            get: function (t, p) { return p === Symbol.toStringTag ? "Dictionary" : t[nomeVero(nomiDizionario, p)]; },
            set: function (t, p, v) { t[nomeVero(nomiDizionario, p)] = v; return true; }
        });
    }

    G.MsgBox = function () { return f.MsgBox.apply(f, arguments); };
    G.InputBox = function () { return f.InputBox.apply(f, arguments); };
    G.ActiveXObject = function (progId) {
        var nome = String(progId);
        if (nome.toLowerCase() === "scripting.dictionary")
            return Dizionario();
        var d = f.CreaOggetto(nome);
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
