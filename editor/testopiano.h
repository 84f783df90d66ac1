#pragma once

#include <QString>
#include <QStringDecoder>

#include <cstddef>
#include <string>

// A plain text file as the editor reads it: UTF-16 (either byte order) when it opens with that
// byte-order mark, as Windows saves "Unicode" text; else UTF-8 when its bytes are valid UTF-8,
// otherwise Windows-1252; line ends CR LF when the file's first line end is one. Written back the same way,
// so that a file read and saved unchanged keeps its bytes; a Windows-1252 text that has come to
// hold a character outside that coding is written as UTF-8 rather than lose it.
struct TestoPiano {
    enum class Codifica { Utf8, Windows1252, Utf16LE, Utf16BE };

    QString testo;  // line ends as "\n"
    Codifica codifica = Codifica::Utf8;
    bool crlf = false;
    // False when the file is UTF-16 with an odd number of bytes: its last byte is half a
    // character, which the text leaves out and a write would lose.
    bool intero = true;

    class Lettura;

    static TestoPiano Leggi(const std::string& byte);
    std::string Scrivi() const;
};

// A plain text file read as Leggi reads it, a piece at a time, so that a long one comes in while
// the program does other work. `byte` lives as long as the object.
class TestoPiano::Lettura {
public:
    explicit Lettura(const std::string& byte);

    // Reads about `byte` more bytes of the file; true while some are left.
    bool Passo(std::size_t byte);
    int Percento() const;
    // What was read, its line ends made "\n".
    TestoPiano Fine();

private:
    const std::string& byte_;
    TestoPiano letto_;
    std::size_t posizione_ = 0;
    QStringDecoder utf8_{QStringDecoder::Utf8};  // a character may go on into the next piece
};
