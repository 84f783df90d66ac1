#include "automation/jscript/canalejscript.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A message longer than this is none: the other side wrote something else.
constexpr quint64 kMessaggioMassimo = quint64(1) << 31;

}  // namespace

CanaleJScript::CanaleJScript(int socket) : socket_(socket) { }

CanaleJScript::~CanaleJScript()
{
    ::close(socket_);
}

bool CanaleJScript::Manda(const QVariantList& messaggio)
{
    QByteArray dati;
    {
        QDataStream flusso(&dati, QIODevice::WriteOnly);
        flusso << quint64(0) << messaggio;
    }
    const quint64 lunghezza = quint64(dati.size()) - sizeof(quint64);
    QDataStream(&dati, QIODevice::ReadWrite) << lunghezza;
    qint64 scritti = 0;
    while (scritti < dati.size()) {
        // Never SIGPIPE: a side gone is told by the answer.
        const ssize_t n = ::send(socket_, dati.constData() + scritti,
                                 size_t(std::min<qint64>(dati.size() - scritti, INT_MAX)), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        scritti += n;
    }
    return true;
}

bool CanaleJScript::LeggiTutto(char* dati, qint64 n)
{
    qint64 letti = 0;
    while (letti < n) {
        const ssize_t k = ::read(socket_, dati + letti, size_t(std::min<qint64>(n - letti, INT_MAX)));
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        letti += k;
    }
    return true;
}

std::optional<QVariantList> CanaleJScript::Ricevi()
{
    QByteArray testa(sizeof(quint64), Qt::Uninitialized);
    if (!LeggiTutto(testa.data(), testa.size()))
        return std::nullopt;
    quint64 lunghezza = 0;
    QDataStream(testa) >> lunghezza;
    if (lunghezza > kMessaggioMassimo)
        return std::nullopt;
    QByteArray dati(qsizetype(lunghezza), Qt::Uninitialized);
    if (!LeggiTutto(dati.data(), dati.size()))
        return std::nullopt;
    QDataStream flusso(dati);
    QVariantList messaggio;
    flusso >> messaggio;
    if (flusso.status() != QDataStream::Ok || TipoMessaggio(messaggio) < 0)
        return std::nullopt;
    return messaggio;
}

bool CanaleJScript::Attendi(std::chrono::steady_clock::time_point scadenza)
{
    for (;;) {
        int attesa = -1;
        if (scadenza != std::chrono::steady_clock::time_point::max()) {
            const auto resta =
                std::chrono::duration_cast<std::chrono::milliseconds>(scadenza - std::chrono::steady_clock::now());
            if (resta.count() <= 0)
                return false;
            attesa = int(std::min<qint64>(resta.count() + 1, INT_MAX));
        }
        pollfd voce{socket_, POLLIN, 0};
        const int n = ::poll(&voce, 1, attesa);
        if (n > 0)
            return true;
        if (n < 0 && errno != EINTR)
            return true;  // the next read tells what is wrong
    }
}

int TipoMessaggio(const QVariantList& messaggio)
{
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
    if (!tipo.isValid() ||
        (tipo.hasRegisteredDataStreamOperators() && tipo != QMetaType::fromType<QJSValue>() &&
         !(tipo.flags() & QMetaType::PointerToQObject)))
        return valore;
    return {};
}

}  // namespace

QVariantList InEsito(const EsitoMembro& esito)
{
    return {Trasmissibile(esito.valore), esito.fallito, int(esito.errore), esito.sorgente, esito.testo};
}

EsitoMembro DaEsito(const QVariantList& valori)
{
    EsitoMembro esito;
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
    if (!errore)
        return {};
    return QVariantList{errore->numero, errore->sorgente, errore->descrizione,
                        errore->riga,   errore->colonna,  errore->testo};
}

std::optional<ErroreScript> DaErrore(const QVariant& valore)
{
    const QVariantList campi = valore.toList();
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
