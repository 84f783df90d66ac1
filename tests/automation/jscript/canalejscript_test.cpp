// The line between the program and the JScript process: values cross as they are, several
// messages may come in one read, and bytes that are no message end the line.
#include "automation/jscript/canalejscript.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Coppia {
    Coppia()
    {
        int s[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
        a = std::make_unique<CanaleJScript>(s[0]);
        b = s[1];
    }
    std::unique_ptr<CanaleJScript> a;
    int b;  // the other end, raw
};

TEST(CanaleJScript, ValuesCrossAsTheyAre)
{
    int s[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, s), 0);
    CanaleJScript uno(s[0]), due(s[1]);
    const QVariantList messaggi[] = {
        {CanaleJScript::Chiama, 3, QStringLiteral("Scrivi"), QVariantList{QStringLiteral("a\u00e8\U0001F600"), 2.5}},
        {CanaleJScript::Risposta,
         QVariantList{QVariant(), QVariant::fromValue(nullptr), true, -7, 1e300,
                      QVariantMap{{"k", QVariantList{1, QVariantMap{{"", false}}}}}},
         QDateTime(QDate(2024, 1, 5), QTime(7, 8, 9), Qt::UTC), QString(), QString(5000, 'x')},
    };
    // Both go before either is read: one read may bring more than one message.
    for (const QVariantList& messaggio : messaggi)
        ASSERT_TRUE(uno.Manda(messaggio));
    for (const QVariantList& messaggio : messaggi) {
        ASSERT_TRUE(due.Attendi(std::chrono::steady_clock::time_point::max()));
        const std::optional<QVariantList> arrivato = due.Ricevi();
        ASSERT_TRUE(arrivato);
        EXPECT_EQ(*arrivato, messaggio);
        for (qsizetype i = 0; i < messaggio.size(); ++i)
            EXPECT_EQ(arrivato->at(i).typeId(), messaggio[i].typeId()) << i;
    }
    // Nothing more comes within the time given.
    EXPECT_FALSE(due.Attendi(std::chrono::steady_clock::now() + std::chrono::milliseconds(1)));
}

TEST(CanaleJScript, BytesThatAreNoMessageEndTheLine)
{
    const QByteArray casi[] = {
        QByteArray("\0\0\0\0\0\0\0\2l\7", 10),              // a list cut short
        QByteArray("\0\0\0\0\0\0\0\1z", 9),                 // a kind no value has
        QByteArray("\0\0\0\0\0\0\0\5i\1\0\0\0", 13),        // an integer, which is no list
        QByteArray("\xff\xff\xff\xff\xff\xff\xff\xff", 8),  // longer than any message
        QByteArray("\0\0\0\0", 4),                          // the length cut short, then the end
    };
    for (const QByteArray& caso : casi) {
        Coppia coppia;
        ASSERT_EQ(::write(coppia.b, caso.constData(), size_t(caso.size())), caso.size());
        ::close(coppia.b);
        EXPECT_FALSE(coppia.a->Ricevi()) << caso.toHex().toStdString();
    }
}

}  // namespace
