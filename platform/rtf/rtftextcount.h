#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Counts the characters a stretch of RTF shows, as the document read from it counts them
// (RtfDocument::length), without reading it into one: a text byte, an escaped symbol, a \'hh or
// \uN letter, a paragraph end, a line break and a tab count one each; groups, control words and
// the line ends of the RTF itself count none. It knows no destinations (font tables, pictures,
// fields): it is meant for passages and lists as the program writes them. The stretch may come in
// pieces cut anywhere.
class RtfTextCount {
public:
    void add(std::string_view rtf);
    // The characters so far; a control word at the very end counts as ended.
    size_t count() const;

private:
    void letter();
    void word(bool withNumber);
    std::string_view pendingWord() const;

    enum class State { Text, Escape, Word, Parameter, Hex };
    State state_ = State::Text;
    char word_[12] = {};
    size_t wordLength_ = 0;
    int hexLeft_ = 0;
    bool skipNext_ = false;  // the letter that stands in for a \uN one
    size_t count_ = 0;
};

}  // namespace platform
