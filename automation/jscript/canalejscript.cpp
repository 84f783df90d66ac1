/*
 * Frames each message as eight big-endian length bytes followed by the list encoded by Codifica,
 * and reads frames back with Decodifica from a buffer that gathers raw reads. Manda writes one
 * whole frame, looping over partial sends. Ricevi alternates Completo and Riempi until a frame is
 * whole, then decodes it, drops its bytes from arrivati_ and refuses anything that is not a list
 * with a valid kind. Attendi lets a caller wait with a deadline before calling Ricevi. The free
 * functions at the end turn a member's result and a script error into plain lists and back,
 * emptying values a message cannot carry.
 */
#include "automation/jscript/canalejscript.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A message longer than this is none: the other side wrote something else.
constexpr quint64 kMessaggioMassimo = quint64(1) << 31;
// What one read takes at most.
constexpr qsizetype kBlocco = 65536;
// Lists and maps nested deeper than this are no message: the program's copies go less deep.
constexpr int kLivelliMassimi = 4096;

// A message's values, each as a letter of its kind and its bytes, in the machine's own order (both
// ends run on it): nothing, null, truth values, integers, numbers, texts, lists and maps; any other
// kind as QDataStream writes it. Far quicker than QDataStream for the small lists of every call.
template <class T>
void Aggiungi(QByteArray& out, T valore)
{
    // Copies the value's raw bytes, so the reader must take the same size: a qint32 always takes
    // four bytes, a double eight.
    out.append(reinterpret_cast<const char*>(&valore), sizeof(T));
}

// A text is its count of UTF-16 units as a qint32, then those units at two bytes each: "ab" takes
// four bytes of count plus four of text.
void AggiungiTesto(QByteArray& out, const QString& testo)
{
    Aggiungi<qint32>(out, qint32(testo.size()));
    out.append(reinterpret_cast<const char*>(testo.constData()), testo.size() * qsizetype(sizeof(QChar)));
}

void Codifica(QByteArray& out, const QVariant& valore)
{
    // Each case writes one letter, then the payload Decodifica::Valore expects after that letter,
    // so the two switches must stay in step.
    switch (valore.typeId()) {
    case QMetaType::UnknownType:
        out.append('u');
        return;
    case QMetaType::Nullptr:
        out.append('n');
        return;
    case QMetaType::Bool:
        out.append('b');
        out.append(valore.toBool() ? '\1' : '\0');
        return;
    case QMetaType::Int:
        out.append('i');
        Aggiungi<qint32>(out, valore.toInt());
        return;
    case QMetaType::Double:
        out.append('d');
        Aggiungi<double>(out, valore.toDouble());
        return;
    case QMetaType::QString:
        out.append('s');
        AggiungiTesto(out, valore.toString());
        return;
    // Lists and maps recurse, so a nested list writes its own letter and count inside its parent's
    // payload.
    case QMetaType::QVariantList: {
        const QVariantList lista = valore.toList();
        out.append('l');
        Aggiungi<qint32>(out, qint32(lista.size()));
        for (const QVariant& elemento : lista)
            Codifica(out, elemento);
        return;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap mappa = valore.toMap();
        out.append('m');
        Aggiungi<qint32>(out, qint32(mappa.size()));
        // QVariantMap iterates in key order, so equal maps encode to the same bytes.
        for (auto voce = mappa.cbegin(); voce != mappa.cend(); ++voce) {
            AggiungiTesto(out, voce.key());
            Codifica(out, voce.value());
        }
        return;
    }
    // Other types are streamed into a buffer of their own first, so that their byte count can be
    // written before them and the reader knows where the value ends.
    default: {
        QByteArray altro;
        {
            QDataStream flusso(&altro, QIODevice::WriteOnly);
            flusso << valore;
        }
        out.append('q');
        Aggiungi<qint32>(out, qint32(altro.size()));
        out.append(altro);
        return;
    }
    }
}

// Reads what Codifica wrote, from the start of `in`, which it moves past; false for bytes that
// are no value.
class Decodifica {
public:
    explicit Decodifica(QByteArrayView in) : in_(in) { }
    bool Finita() const { return in_.isEmpty(); }

    // livello counts nesting; each list or map element is read one level deeper, so input nested
    // past kLivelliMassimi fails instead of recursing without bound.
    bool Valore(QVariant& valore, int livello = 0)
    {
        char tipo = 0;
        if (livello > kLivelliMassimi || !Prendi(tipo))
            return false;
        switch (tipo) {
        case 'u':
            valore = QVariant();
            return true;
        case 'n':
            valore = QVariant::fromValue(nullptr);
            return true;
        case 'b': {
            char b = 0;
            // The comma expression assigns and then yields true, so the case fails only when the
            // byte is missing.
            return Prendi(b) && (valore = QVariant(b != 0), true);
        }
        case 'i': {
            qint32 n = 0;
            return Prendi(n) && (valore = QVariant(int(n)), true);
        }
        case 'd': {
            double d = 0;
            return Prendi(d) && (valore = QVariant(d), true);
        }
        case 's': {
            QString testo;
            return Testo(testo) && (valore = QVariant(testo), true);
        }
        case 'l': {
            qint32 n = 0;
            // Every element takes at least one byte, so a count larger than the bytes left cannot
            // be right; checking it before reserve keeps a bad count from reserving a huge list.
            if (!Prendi(n) || n < 0 || n > in_.size())
                return false;
            QVariantList lista;
            lista.reserve(n);
            for (qint32 i = 0; i < n; ++i) {
                QVariant elemento;
                if (!Valore(elemento, livello + 1))
                    return false;
                lista.append(std::move(elemento));
            }
            valore = std::move(lista);
            return true;
        }
        case 'm': {
            qint32 n = 0;
            // Same bound as for lists: each entry needs at least its key's four count bytes.
            if (!Prendi(n) || n < 0 || n > in_.size())
                return false;
            QVariantMap mappa;
            for (qint32 i = 0; i < n; ++i) {
                QString chiave;
                QVariant elemento;
                if (!Testo(chiave) || !Valore(elemento, livello + 1))
                    return false;
                mappa.insert(chiave, std::move(elemento));
            }
            valore = std::move(mappa);
            return true;
        }
        case 'q': {
            qint32 n = 0;
            if (!Prendi(n) || n < 0 || n > in_.size())
                return false;
            // fromRawData reads the next n bytes in place; in_ moves past all n whatever the
            // stream took, and the value counts only if the stream ended Ok.
            QDataStream flusso(QByteArray::fromRawData(in_.data(), n));
            flusso >> valore;
            in_ = in_.sliced(n);
            return flusso.status() == QDataStream::Ok;
        }
        default:
            return false;
        }
    }

private:
    // memcpy rather than a cast, since bytes in the buffer have no alignment.
    template <class T>
    bool Prendi(T& valore)
    {
        if (in_.size() < qsizetype(sizeof(T)))
            return false;
        std::memcpy(&valore, in_.data(), sizeof(T));
        in_ = in_.sliced(sizeof(T));
        return true;
    }
    bool Testo(QString& testo)
    {
        qint32 n = 0;
        // The product is taken in qsizetype so a large count times two cannot overflow qint32.
        if (!Prendi(n) || n < 0 || qsizetype(n) * qsizetype(sizeof(QChar)) > in_.size())
            return false;
        testo = QString(reinterpret_cast<const QChar*>(in_.data()), n);
        in_ = in_.sliced(qsizetype(n) * qsizetype(sizeof(QChar)));
        return true;
    }

    QByteArrayView in_;
};

}  // namespace

CanaleJScript::CanaleJScript(int socket) : socket_(socket) { }

CanaleJScript::~CanaleJScript()
{
    ::close(socket_);
}

bool CanaleJScript::Manda(const QVariantList& messaggio)
{
    // The first eight bytes are kept for the length, filled in once encoding tells the size; the
    // length excludes them. A list of two ints encodes as 1+4 plus 2×(1+4) = 15 bytes, so the
    // frame is 23 bytes with 15 in its header.
    QByteArray dati(qsizetype(sizeof(quint64)), '\0');
    Codifica(dati, messaggio);
    qToBigEndian<quint64>(quint64(dati.size()) - sizeof(quint64), dati.data());
    qint64 scritti = 0;
    // Loops because send may write only part of the frame; each call offers at most INT_MAX bytes.
    while (scritti < dati.size()) {
        // Never SIGPIPE: a side gone is told by the answer.
        const ssize_t n = ::send(socket_, dati.constData() + scritti,
                                 size_t(std::min<qint64>(dati.size() - scritti, INT_MAX)), MSG_NOSIGNAL);
        // EINTR means a signal cut the call before anything was written, so it is retried; zero or
        // any other error ends the send.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        scritti += n;
    }
    return true;
}

std::optional<qint64> CanaleJScript::Completo() const
{
    // Nothing until the eight length bytes are in; a length over kMessaggioMassimo gives -1 at
    // once, without waiting for that many bytes.
    if (arrivati_.size() < qsizetype(sizeof(quint64)))
        return std::nullopt;
    const quint64 lunghezza = qFromBigEndian<quint64>(arrivati_.constData());
    if (lunghezza > kMessaggioMassimo)
        return -1;
    // The subtraction cannot wrap: at least eight bytes are in.
    if (quint64(arrivati_.size()) - sizeof(quint64) < lunghezza)
        return std::nullopt;
    return qint64(lunghezza);
}

CanaleJScript::Lettura CanaleJScript::Riempi()
{
    // Grows the buffer by kBlocco, reads into the new tail, then shrinks it to what came; on an
    // error or end it returns to letti. A read of zero, the other side closed, and any error but
    // EINTR both give Fine.
    const qsizetype letti = arrivati_.size();
    arrivati_.resize(letti + kBlocco);
    const ssize_t k = ::read(socket_, arrivati_.data() + letti, kBlocco);
    arrivati_.resize(letti + std::max<ssize_t>(k, 0));
    if (k > 0)
        return Lettura::Dati;
    return k < 0 && errno == EINTR ? Lettura::Attesa : Lettura::Fine;
}

std::optional<QVariantList> CanaleJScript::Ricevi()
{
    // What has come is kept: a read mostly brings a whole message, at times more than one.
    std::optional<qint64> lunghezza;
    // Loops until a whole frame or -1; Attesa, a read cut by a signal, simply reads again.
    while (!(lunghezza = Completo()))
        if (Riempi() == Lettura::Fine)
            return std::nullopt;
    if (*lunghezza < 0)
        return std::nullopt;
    // Decodes only this frame's bytes; Finita requires nothing left over, so extra bytes inside
    // the frame make it no message.
    Decodifica lettura(QByteArrayView(arrivati_).sliced(qsizetype(sizeof(quint64)), qsizetype(*lunghezza)));
    QVariant messaggio;
    const bool letto = lettura.Valore(messaggio) && lettura.Finita() && messaggio.typeId() == QMetaType::QVariantList;
    // The frame is dropped whether it decoded or not, so bytes after it wait for the next call.
    arrivati_.remove(0, qsizetype(sizeof(quint64)) + qsizetype(*lunghezza));
    if (!letto || TipoMessaggio(messaggio.toList()) < 0)
        return std::nullopt;
    return messaggio.toList();
}

bool CanaleJScript::Attendi(std::chrono::steady_clock::time_point scadenza)
{
    // A frame already whole in the buffer needs no wait.
    if (Completo())
        return true;
    for (;;) {
        // -1 makes poll wait without limit when scadenza is time_point::max().
        int attesa = -1;
        if (scadenza != std::chrono::steady_clock::time_point::max()) {
            const auto resta =
                std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - std::chrono::steady_clock::now());
            if (resta.count() <= 0)
                return false;
            // duration_cast truncates, so 5.7 ms left reads as 5; waiting 6 keeps poll from waking
            // just before the deadline and looping.
            attesa = int(std::min<qint64>(resta.count() + 1, INT_MAX));
        }
        pollfd voce{socket_, POLLIN, 0};
        const int n = ::poll(&voce, 1, attesa);
        // A readable socket, a hangup or a poll error all give true; a timeout or EINTR loops, and
        // the loop works out the time left again, returning false once it is gone.
        if (n > 0 || (n < 0 && errno != EINTR))
            return true;  // on an error, the next read tells what is wrong
    }
}

int TipoMessaggio(const QVariantList& messaggio)
{
    // The kind must be an Int, as Decodifica gives for 'i'; a number outside Oggetto to Risposta
    // also gives -1.
    if (messaggio.isEmpty() || messaggio[0].typeId() != QMetaType::Int)
        return -1;
    const int tipo = messaggio[0].toInt();
    return tipo >= CanaleJScript::Oggetto && tipo <= CanaleJScript::Risposta ? tipo : -1;
}

namespace {

// The value as a message carries it: lists and maps of values that stream as they are; anything
// else (a function, an object of a program) as nothing, as it would reach another engine.
QVariant Trasmissibile(const QVariant& valore)
{
    // Lists and maps are rebuilt element by element, so a value that cannot travel is emptied
    // wherever it is nested.
    if (valore.typeId() == QMetaType::QVariantList) {
        QVariantList lista = valore.toList();
        for (QVariant& elemento : lista)
            elemento = Trasmissibile(elemento);
        return lista;
    }
    if (valore.typeId() == QMetaType::QVariantMap) {
        QVariantMap mappa = valore.toMap();
        for (QVariant& elemento : mappa)
            elemento = Trasmissibile(elemento);
        return mappa;
    }
    const QMetaType tipo = valore.metaType();
    // An empty value passes; others pass only when QDataStream can write them, and QJSValue and
    // QObject pointers become an empty value even if they can be streamed.
    if (!tipo.isValid() ||
        (tipo.hasRegisteredDataStreamOperators() && tipo != QMetaType::fromType<QJSValue>() &&
         !(tipo.flags() & QMetaType::PointerToQObject)))
        return valore;
    return {};
}

}  // namespace

QVariantList InEsito(const EsitoMembro& esito)
{
    // Five fields in a fixed order; DaEsito reads them back by position, so the two orders must
    // match.
    return {Trasmissibile(esito.valore), esito.fallito, int(esito.errore), esito.sorgente, esito.testo};
}

EsitoMembro DaEsito(const QVariantList& valori)
{
    EsitoMembro esito;
    // A list with fewer than five fields gives a default EsitoMembro with errore set to
    // GenericError.
    if (valori.size() < 5) {
        esito.errore = QJSValue::GenericError;
        return esito;
    }
    esito.valore = valori[0];
    esito.fallito = valori[1].toBool();
    esito.errore = static_cast<QJSValue::ErrorType>(valori[2].toInt());
    esito.sorgente = valori[3].toString();
    esito.testo = valori[4].toString();
    return esito;
}

QVariant InErrore(const std::optional<ErroreScript>& errore)
{
    // No error travels as an empty QVariant; DaErrore turns it back into nullopt, since its list
    // has no fields.
    if (!errore)
        return {};
    return QVariantList{errore->numero, errore->sorgente, errore->descrizione,
                        errore->riga,   errore->colonna,  errore->testo};
}

std::optional<ErroreScript> DaErrore(const QVariant& valore)
{
    const QVariantList campi = valore.toList();
    // Fewer than six fields is no error.
    if (campi.size() < 6)
        return std::nullopt;
    ErroreScript errore;
    errore.numero = campi[0].toInt();
    errore.sorgente = campi[1].toString();
    errore.descrizione = campi[2].toString();
    errore.riga = campi[3].toInt();
    errore.colonna = campi[4].toInt();
    errore.testo = campi[5].toString();
    return errore;
}
