/*
 * Counts the characters a stretch of RTF shows, one byte at a time, fed in pieces through add. The
 * state (state_, the pending control word, the hex digits still due and skipNext_) lasts between
 * calls, so a piece cut inside a control word or a \'hh goes on in the next one. A backslash
 * enters Escape: a letter starts Word, which gathers the name until a non-letter, and word() then
 * scores it. A digit or minus after the name moves to Parameter, and \' moves to Hex for two
 * bytes. count() adds a character word that is still pending.
 */
#include "platform/rtf/rtftextcount.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

bool isWordLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNumberDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The control words that stand for one character of text (\u only with its number).
bool isCharacterWord(std::string_view w)
{
    static constexpr std::array<std::string_view, 18> kWords = {
        "par",    "sect",   "page",   "row",    "line",      "tab",       "cell",    "nestcell", "emdash",
        "endash", "bullet", "lquote", "rquote", "ldblquote", "rdblquote", "emspace", "enspace",  "qmspace"};
    return std::find(kWords.begin(), kWords.end(), w) != kWords.end();
}

}  // namespace

void RtfTextCount::letter()
{
    if (!std::exchange(skipNext_, false))
        ++count_;
}

std::string_view RtfTextCount::pendingWord() const
{
    // A word too long to keep is no word that counts.
    return std::string_view(word_, wordLength_ <= sizeof word_ ? wordLength_ : 0);
}

size_t RtfTextCount::count() const
{
    return count_ + (state_ == State::Word && isCharacterWord(pendingWord()) ? 1 : 0);
}

void RtfTextCount::word(bool withNumber)
{
    const std::string_view w = pendingWord();
    if (isCharacterWord(w)) {
        ++count_;
    } else if (w == "u" && withNumber) {
        ++count_;
        skipNext_ = true;  // the letter that stands in for it where Unicode is not read
    }
    wordLength_ = 0;
}

void RtfTextCount::add(std::string_view rtf)
{
    for (const char c : rtf) {
        switch (state_) {
        case State::Escape:
            state_ = State::Text;
            if (isWordLetter(c)) {
                word_[0] = c;
                wordLength_ = 1;
                state_ = State::Word;
            } else if (c == '\'') {
                state_ = State::Hex;
                hexLeft_ = 2;
            } else if (c == '\r' || c == '\n') {
                // A backslash before a raw CR or LF is a paragraph end, unlike a bare line end,
                // which counts none.
                ++count_;  // a paragraph end
            } else if (c == '\\' || c == '{' || c == '}' || c == '~' || c == '_' || c == '-') {
                letter();
            }
            continue;
        case State::Hex:
            // The \'hh counts one letter once its second digit is passed, whatever the digits are.
            if (--hexLeft_ == 0) {
                state_ = State::Text;
                letter();
            }
            continue;
        case State::Word:
            if (isWordLetter(c)) {
                if (wordLength_ < sizeof word_)
                    word_[wordLength_] = c;
                ++wordLength_;
                continue;
            }
            word(c == '-' || isNumberDigit(c));
            state_ = c == '-' || isNumberDigit(c) ? State::Parameter : State::Text;
            if (state_ == State::Parameter || c == ' ')
                continue;
            // Any other delimiter, such as '\\' or '{', is handled below as text, so in "\b\i" the
            // second backslash opens a new escape.
            break;
        case State::Parameter:
            if (isNumberDigit(c))
                continue;
            state_ = State::Text;
            if (c == ' ')
                continue;
            break;
        case State::Text:
            break;
        }
        if (c == '\\')
            state_ = State::Escape;
        else if (c != '{' && c != '}' && c != '\r' && c != '\n')
            letter();
    }
}

}  // namespace platform
