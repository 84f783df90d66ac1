/*
 * Holds the source of a JavaScript function expression that prepares a script's global scope when
 * called with the global object G and a host object f. It adds MsgBox, InputBox and ActiveXObject,
 * which answers "Scripting.Dictionary" with an object of its own and any other name through
 * f.CreaOggetto. It caps a few built-ins that build whole arrays or strings in one call. It puts a
 * proxy behind G that hands names found nowhere else to registered objects. The call returns two
 * helpers: oggetto wraps a host object so its member names match without regard to case and its
 * failures are thrown, and membri registers an object's names for that global lookup.
 */
#include "automation/script/ambientejscript.h"

namespace {

// The object proxy keeps one wrapper per method, made on first use: looking a method up on the
// object and making a closure at every call would cost more than the call itself. After each
// member the object's failure, if any, is taken and thrown.
//
// The added objects' members stand behind the global object, in a proxy that is its prototype:
// the names the script and the language define are found first, and only a name found nowhere
// else reaches the members, or else the error an undefined name gives.
//
// Scripting.Dictionary keeps its entries in the order they were added; with CompareMode other than
// 0 text keys are compared without regard to case. Keys and Items give arrays.
constexpr char kAmbiente[] = R"((function (G, f) {
    var errore = f.Errore;
    var proprio = Object.prototype.hasOwnProperty;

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

    function nomeVero(nomi, p) {
        if (typeof p !== "string")
            return p;
        var n = p.toLowerCase();
        return proprio.call(nomi, n) ? nomi[n] : p;
    }

    function oggetto(o, nomi, metodi) {
        var funzioni = {};
        function verifica(r) {
            var e = errore.call(f, o);
            if (e) {
                var x = new Error(e.description);
                x.description = e.description;
                x.number = -2147352567;
                x.source = e.source;
                throw x;
            }
            return r;
        }
        return new Proxy(o, {
            get: function (t, p) {
                var n = nomeVero(nomi, p);
                var w = funzioni[n];
                if (w)
                    return w;
                if (proprio.call(metodi, n)) {
                    var m = t[n];
                    w = function () { return verifica(m.apply(t, arguments)); };
                    funzioni[n] = w;
                    return w;
                }
                return verifica(t[n]);
            },
            set: function (t, p, v) { t[nomeVero(nomi, p)] = v; verifica(); return true; },
            has: function (t, p) { return nomeVero(nomi, p) in t; }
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
        var d = {
            Add: function (k, v) {
                if (voci.has(chiave(k)))
                    throw erroreJScript(457, "This key is already associated with an element of this collection");
                voci.set(chiave(k), [k, v]);
            },
            Exists: function (k) { return voci.has(chiave(k)); },
            Item: function (k) {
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
        };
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
            get: function (t, p) { return t[nomeVero(nomiDizionario, p)]; },
            set: function (t, p, v) { t[nomeVero(nomiDizionario, p)] = v; return true; }
        });
    }

    G.MsgBox = function () { return f.MsgBox.apply(f, arguments); };
    G.InputBox = function () { return f.InputBox.apply(f, arguments); };
    G.ActiveXObject = function (progId) {
        var nome = String(progId);
        if (nome.toLowerCase() === "scripting.dictionary")
            return Dizionario();
        var o = f.CreaOggetto(nome);
        if (!o)
            throw erroreJScript(429, "Automation server can't create object");
        return o;
    };

    return {
        oggetto: oggetto,
        membri: function (nomi, o) {
            for (var n in nomi)
                if (!(n in membri))
                    membri[n] = o;
        }
    };
}))";

}  // namespace

// f must offer Errore, MsgBox, InputBox and CreaOggetto. Errore is called with the wrapped object
// after every read, write or call through oggetto, and returns either a falsy value or an object
// whose description and source go into the thrown Error. The nomi given to oggetto and membri map
// lower-case names to real ones, so a read of "COUNT" is looked up as "count" and goes on under
// the real name; a name absent from nomi is used as written. membri keeps the first object
// registered under a name, so a later object with the same member never replaces it.
QString CodiceAmbienteJScript()
{
    // fromLatin1 turns each byte into one character, which keeps the source exact as long as it
    // holds only Latin-1 text. Worked cases: with CompareMode 1, Add("Abc", 1) stores under "abc"
    // the pair ["Abc", 1], so Exists("ABC") is true and Keys() gives ["Abc"]. Item on an absent
    // key adds it with an undefined value, and Count grows. Setting CompareMode while entries
    // exist, adding a present key or removing an absent one throws errors 5, 457 and 32811.
    // "ab".repeat(40000000) measures 80,000,000, above 67,108,864, and throws before any string is
    // built.
    return QString::fromLatin1(kAmbiente);
}
