/*
 * Builds test translations as the program's binary files. verse() splits text into lower-case
 * words, each followed by a punctuation string that also carries case flags and markers; chapter()
 * collects verses. writeTranslation() numbers words in unsigned byte order and punctuation strings
 * in order of first use. It writes the token stream with its verse index, the word list with the
 * verses of each word, and the titles, roots and interlinear files when they are given, then
 * nocc.ind. readFile and writeFile handle raw bytes and throw when they fail.
 */
#include "tests/support/fixturetraduzione.h"

#include "platform/text/case1252.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

namespace testsupport {
namespace {

bool isWordChar(unsigned char c)
{
    return platform::isLetter1252(c) || (c >= '0' && c <= '9');
}

char caseFlag(const std::string& word)
{
    // Flags: 0 for an all-lower word, 1 when only the first letter is capital ("Dio", or a single
    // letter like "A"), 2 for all capitals ("DIO"), and 0 for any other mix such as "dIo".
    const std::string lower = platform::lower1252(word);
    if (word == lower)
        return 0;
    if (word.substr(1) == lower.substr(1))
        return 1;
    return word == platform::upper1252(lower) ? 2 : 0;
}

void put2(std::string& out, unsigned n)
{
    // Big-endian: 258 is written as the bytes 1, 2.
    out += static_cast<char>(n >> 8 & 0xFF);
    out += static_cast<char>(n & 0xFF);
}

void put3(std::string& out, unsigned n)
{
    out += static_cast<char>(n >> 16 & 0xFF);
    put2(out, n);
}

void putToken(std::string& out, unsigned word, unsigned punctuation)
{
    // A number above 65535 is written as runs of two zero bytes, each worth 65535, followed by the
    // rest: 70000 becomes 00 00 and then 4465. Punctuation works the same way, with single zero
    // bytes each worth 255.
    for (; word > 65535; word -= 65535)
        out += std::string(2, '\0');
    put2(out, word);
    for (; punctuation > 255; punctuation -= 255)
        out += '\0';
    out += static_cast<char>(punctuation);
}

// The verse-end markers of verse `v` of a chapter.
std::string endMarkers(const FixtureChapter& chapter, std::size_t v)
{
    // Each verse end starts with byte 13. The last verse of a chapter adds another 13. A verse
    // followed by one empty verse adds 12, and one followed by k > 1 empty verses adds k − 1 bytes
    // of 11, so two empty verses give 13, 11.
    std::string markers(1, 13);
    std::size_t empty = 0;
    while (v + 1 + empty < chapter.size() && chapter[v + 1 + empty].tokens.empty())
        ++empty;
    if (v + 1 == chapter.size())
        markers += char(13);
    else if (empty == 1)
        markers += char(12);
    else if (empty > 1)
        markers += std::string(empty - 1, 11);
    return markers;
}

// One token of the whole translation, with the absolute number of its verse.
struct Occurrence {
    std::string word;
    std::string punctuation;
    int verse;
};

}  // namespace

FixtureVerse verse(std::string_view text, std::string_view title)
{
    FixtureVerse result;
    result.title = title;
    std::string word;
    // A titled verse starts its punctuation with byte 14, which then goes with the first word.
    std::string pending = title.empty() ? "" : "\x0E";
    bool first = true;
    bool waiting = false;
    auto endWord = [&] {
        const char flag = caseFlag(word);
        if (flag) {
            // The flag goes right after the last byte 5, behind any wrapped leading text, or else
            // at the start, ahead of everything gathered since the word began.
            const std::size_t five = pending.find_last_of('\x05');
            pending.insert(five == std::string::npos ? 0 : five + 1, 1, flag);
        }
        result.tokens.push_back({platform::lower1252(word), ""});
        word.clear();
        waiting = true;
    };
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // These characters start a token just as a letter does: they close the previous token's
        // punctuation, but they never enter the word.
        if (isWordChar(u) || c == '$' || c == '%' || u == 0xA3) {
            if (waiting) {
                result.tokens.back().punctuation = pending;
                pending.clear();
                waiting = false;
            }
            // Byte 0xA3 is stored as '%' in the punctuation and does not end the first-word state.
            if (u == 0xA3) {
                pending += '%';
                continue;
            }
            // Inside a word the sign becomes byte 9 for '$' or 10 for '%', then 32 plus the
            // letters so far: in "ab$" the bytes are 9, 34.
            if (c == '$' || c == '%') {
                if (word.empty())
                    pending += c;
                else
                    pending += {c == '$' ? '\x09' : '\x0A', static_cast<char>(32 + word.size())};
                continue;
            }
            // Text before the first word is wrapped in bytes 5, so that first word's case flag
            // lands after it.
            if (first && !pending.empty())
                pending = "\x05" + pending + "\x05";
            first = false;
            word += c;
            continue;
        }
        // The character goes into pending before endWord runs, so a flag inserted at 0 comes ahead
        // of it.
        pending += c;
        if (!word.empty())
            endWord();
    }
    if (!word.empty())
        endWord();
    // Trailing text goes to the last token. A text with no words gives no tokens, and its text is
    // dropped.
    if (waiting)
        result.tokens.back().punctuation = pending;
    return result;
}

FixtureChapter chapter(std::initializer_list<std::string_view> texts)
{
    FixtureChapter result;
    for (std::string_view text : texts)
        result.push_back(verse(text));
    return result;
}

FixtureData writeTranslation(const std::filesystem::path& folder, const FixtureTranslation& t)
{
    // Books missing up to bookCount are written as books with no chapters.
    if (t.books.size() > static_cast<std::size_t>(t.bookCount))
        throw std::invalid_argument("more books than the translation has");
    FixtureData data;
    std::string vincinlBooks;
    std::string vincinlChapters;
    std::vector<Occurrence> occurrences;
    std::vector<int> verseEnds;  // tokens so far after each verse
    std::map<int, std::string> titles;
    for (int b = 0; b < t.bookCount; ++b) {
        const FixtureBook empty;
        const FixtureBook& book = b < static_cast<int>(t.books.size()) ? t.books[b] : empty;
        if (book.size() > 255)
            throw std::invalid_argument("more than 255 chapters in a book");
        // vincinl.bin holds one byte per book with its chapter count, followed by one byte per
        // chapter with its verse count.
        vincinlBooks += static_cast<char>(book.size());
        for (const FixtureChapter& chapter : book) {
            if (chapter.size() > 255)
                throw std::invalid_argument("more than 255 verses in a chapter");
            vincinlChapters += static_cast<char>(chapter.size());
            ++data.chapters;
            for (std::size_t v = 0; v < chapter.size(); ++v) {
                // Verses are numbered from 1 across the whole translation.
                const int absolute = ++data.verses;
                if (!chapter[v].title.empty())
                    titles[absolute] = chapter[v].title;
                const auto& tokens = chapter[v].tokens;
                for (std::size_t k = 0; k < tokens.size(); ++k) {
                    std::string punctuation = tokens[k].punctuation;
                    // An empty verse has no token to carry its end markers, so it gets none.
                    if (t.markers && k + 1 == tokens.size())
                        punctuation += endMarkers(chapter, v);
                    occurrences.push_back({tokens[k].word, punctuation, absolute});
                }
                // An empty verse repeats the previous total.
                verseEnds.push_back(static_cast<int>(occurrences.size()));
            }
        }
    }
    // Verse numbers are written as two bytes in posti.bin.
    if (data.verses > 65535)
        throw std::invalid_argument("more than 65,535 verses");
    data.tokens = static_cast<int>(occurrences.size());

    // Words in unsigned byte order (std::string compares its bytes as unsigned char).
    std::map<std::string, std::vector<int>> places;
    // A word's verses keep their order and their repeats: a word that appears twice in verse 3
    // lists 3 twice.
    for (const Occurrence& o : occurrences)
        places[o.word].push_back(o.verse);
    std::unordered_map<std::string, unsigned> wordNumber;
    std::string paroleLst, paroleInd, posti, nvoltep;
    unsigned count = 0;
    for (const auto& [word, verses] : places) {
        data.words.push_back(word);
        wordNumber[word] = static_cast<unsigned>(data.words.size());
        paroleLst += word;
        // parole.lst has no separators; parole.ind gives the end of each word as three bytes, so
        // "ab", "c" gives 2, 3.
        put3(paroleInd, static_cast<unsigned>(paroleLst.size()));
        for (int v : verses)
            put2(posti, static_cast<unsigned>(v));
        count += static_cast<unsigned>(verses.size());
        // A running total, so word n's verses in posti.bin lie between the totals n−1 and n.
        put3(nvoltep, count);
    }

    std::unordered_map<std::string, unsigned> punctuationNumber;
    std::string puntegg, quorelBin, quorelInd;
    std::size_t next = 0;
    for (int end : verseEnds) {
        for (; next < static_cast<std::size_t>(end); ++next) {
            const Occurrence& o = occurrences[next];
            // Punctuation strings are numbered from 1 in order of first use, going verse by verse.
            auto [it, added] = punctuationNumber.try_emplace(o.punctuation, data.punctuation.size() + 1);
            if (added) {
                data.punctuation.push_back(o.punctuation);
                puntegg += o.punctuation;
                puntegg += '\0';
            }
            putToken(quorelBin, wordNumber[o.word], it->second);
        }
        // The byte end of each verse's tokens in quorel.bin.
        put3(quorelInd, static_cast<unsigned>(quorelBin.size()));
    }

    std::filesystem::create_directories(folder);
    writeFile(folder / "vincinl.bin", vincinlBooks + vincinlChapters);
    writeFile(folder / "quorel.bin", quorelBin);
    writeFile(folder / "quorel.ind", quorelInd);
    writeFile(folder / "puntegg.lst", puntegg);
    writeFile(folder / "parole.lst", paroleLst);
    writeFile(folder / "parole.ind", paroleInd);
    writeFile(folder / "posti.bin", posti);
    writeFile(folder / "nvoltep.bin", nvoltep);

    if (!titles.empty()) {
        std::string table, texts;
        const unsigned tableSize = 3u * static_cast<unsigned>(data.verses);
        for (int v = 1; v <= data.verses; ++v) {
            const auto it = titles.find(v);
            if (it == titles.end()) {
                put3(table, 0);
                continue;
            }
            // Entries count from the start of the file, plus 1, and 0 means no title: with 2
            // verses and a title on the second, the entries are 0 and 7.
            put3(table, tableSize + static_cast<unsigned>(texts.size()) + 1);
            texts += it->second;
            texts += '\0';
        }
        writeFile(folder / "titoli.bin", table + texts);
    }

    // A word with no root gets "*". Roots that differ only in case are merged, keeping the first
    // spelling in word order, and are numbered in the byte order of their lower-case key.
    if (!t.roots.empty()) {
        std::map<std::string, std::string> byKey;  // lower case -> root as written
        std::vector<std::string> rootOfWord;
        for (const std::string& word : data.words) {
            const auto it = t.roots.find(word);
            rootOfWord.push_back(it == t.roots.end() ? "*" : it->second);
            byKey.try_emplace(platform::lower1252(rootOfWord.back()), rootOfWord.back());
        }
        std::map<std::string, unsigned> rootNumber;
        std::string radiciLst, radiciInd;
        for (const auto& [key, root] : byKey) {
            data.roots.push_back(root);
            rootNumber[key] = static_cast<unsigned>(data.roots.size());
            radiciLst += root;
            const unsigned end = static_cast<unsigned>(radiciLst.size());
            // An end above 65535 is stored less 65536, so 70000 is stored as 4464.
            put2(radiciInd, end > 65535 ? end - 65536 : end);
        }
        std::vector<std::vector<unsigned>> wordsOfRoot(data.roots.size());
        std::string pararad, radapar, nvolter;
        for (std::size_t w = 0; w < data.words.size(); ++w) {
            const unsigned r = rootNumber[platform::lower1252(rootOfWord[w])];
            // pararad.bin holds each word's root number; radapar.bin and nvolter.bin list each
            // root's words in order, with running totals.
            put2(pararad, r);
            wordsOfRoot[r - 1].push_back(static_cast<unsigned>(w + 1));
        }
        unsigned total = 0;
        for (const auto& words : wordsOfRoot) {
            for (unsigned w : words)
                put2(radapar, w);
            total += static_cast<unsigned>(words.size());
            put2(nvolter, total);
        }
        writeFile(folder / "radici.lst", radiciLst);
        writeFile(folder / "radici.ind", radiciInd);
        writeFile(folder / "pararad.bin", pararad);
        writeFile(folder / "radapar.bin", radapar);
        writeFile(folder / "nvolter.bin", nvolter);
    }

    if (!t.interlinear.empty()) {
        std::string bin, ind;
        for (int v = 1; v <= data.verses; ++v) {
            const auto it = t.interlinear.find(v);
            // For each verse, its offset into interlin.bin plus 1, or 0 when the verse has none.
            put3(ind, it == t.interlinear.end() ? 0 : static_cast<unsigned>(bin.size()) + 1);
            if (it != t.interlinear.end())
                bin += it->second;
        }
        writeFile(folder / "interlin.bin", bin);
        writeFile(folder / "interlin.ind", ind);
    }

    // The lines are the counts of words, roots and punctuation strings, then language and name,
    // each ending in CRLF; a translation with the deuterocanonical books adds a line "73".
    std::string nocc = std::to_string(data.words.size()) + "\r\n" + std::to_string(data.roots.size()) + "\r\n" +
        std::to_string(data.punctuation.size()) + "\r\n" + t.language + "\r\n" + t.name + "\r\n";
    if (t.bookCount == LibriConDeuterocanonici)
        nocc += "73\r\n";
    writeFile(folder / "nocc.ind", nocc);
    return data;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // Throws when the file cannot be opened.
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state is checked after the write, so a failure to open or to write throws.
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

void truncateFile(const std::filesystem::path& path, std::uintmax_t size)
{
    // resize_file throws on failure, and a larger size pads the file with zero bytes.
    std::filesystem::resize_file(path, size);
}

}  // namespace testsupport
