#pragma once

#include "platform/rtf/rtfdocument.h"

#include <stdexcept>
#include <string>

class TAppunti;

// Raised when an addition would take a builder past the text limit of the program's rich-text
// documents, and by whatever stops a piece of output at that limit before building it whole.
class ERisorseEsaurite : public std::runtime_error {
public:
    ERisorseEsaurite();
};

// An RTF document built and edited in memory: passages, notes and results are joined here.
class TRTFStream {
public:
    // Characters an editor window holds, and so every builder of the program: whatever it joins (a
    // passage, a result, a note, notes together) may go into one.
    static constexpr size_t LimiteEditor = 134'217'727;
    // The bound scripts and other programs have always had: their builder holds no more, and the
    // lists they are given stop there.
    static constexpr size_t LimiteTesto = 4'194'176;

    // `appunti` receives what Copia copies; without one Copia does nothing. `limite` is the most
    // characters the builder holds.
    explicit TRTFStream(TAppunti* appunti = nullptr, size_t limite = LimiteEditor);

    // Replaces the whole content with RTF, or with plain text when the text is not RTF.
    // Every change below throws ERisorseEsaurite, leaving the content as it was, when the result
    // would hold more than its limit of characters.
    void SetTesto(const std::string& testo);
    // The whole content as RTF. Typographic quotes and dashes come out as the Windows-1252 bytes
    // 145 to 148 and 150, never as control words.
    std::string GetTesto() const;
    std::string SenzaFormato() const;

    // Appends an RTF document at the end; text that is not RTF is taken as an RTF fragment.
    void Aggiungi(const std::string& rtf);
    void AggiungiStream(const TRTFStream& altro);
    // Puts a plain line at the top, in the default character format.
    void InserisceRiga(const std::string& riga);
    // Appends a plain line and a line end, in the format in force at the end: a group closed
    // before the end does not reach it.
    void AggiungiRiga(const std::string& riga);
    // Ends the last line, when it holds anything, and adds an empty one: what is appended next
    // starts after one blank line, whether or not the text before ended with a line end.
    void AggiungiRigaVuota();
    // Adds RTF inside the document's outermost group, before its closing brace, so that it
    // continues in the formatting in force at the end.
    void AggiungiRigaRTF(const std::string& rtf);
    void Copia() const;

    const platform::RtfDocument& Documento() const { return documento_; }

private:
    // Throws when `lunghezza` characters are more than the builder holds.
    void Controlla(size_t lunghezza) const;

    TAppunti* appunti_;
    size_t limite_;
    platform::RtfDocument documento_;
    // The character format in force at the end of the content, where the last run's format may
    // no longer be.
    platform::RtfCharFormat formatoFine_;
    size_t lunghezza_ = 0;
};
