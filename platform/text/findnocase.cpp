/*
 * Resolves a relative name, possibly written with Windows separators, below a folder one component
 * at a time. components splits the name, findEntry resolves one component inside one folder, and
 * findNoCase chains the steps. Each found path becomes the folder for the next step. Within a
 * folder the exact spelling is tried first, then every entry is compared under Windows-1252 case
 * folding.
 */
#include "platform/text/findnocase.h"

#include "platform/text/case1252.h"
#include "platform/text/cp1252.h"

#include <string>
#include <vector>

namespace platform {
namespace {

// Both separators split the name, and empty pieces are dropped, so "a//b\" gives {"a", "b"}.
std::vector<std::string> components(std::string_view name)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!current.empty())
                parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

std::optional<std::filesystem::path> findEntry(const std::filesystem::path& folder, const std::string& part)
{
    std::error_code ec;
    const std::filesystem::path exact = folder / part;
    // The error_code overloads keep a missing or unreadable folder from throwing: the step just
    // reports no match.
    if (std::filesystem::exists(exact, ec))
        return exact;
    const std::string key = utf8ToCp1252(part);
    // Directory order decides which of several entries that differ only in case is returned.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalNoCase1252(utf8ToCp1252(it->path().filename().string()), key))
            return it->path();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& folder, std::string_view name)
{
    // An empty name gives nullopt rather than the folder itself.
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return std::nullopt;
    std::filesystem::path current = folder;
    for (const std::string& part : components(name)) {
        if (part == "." || part == "..")
            return std::nullopt;
        auto found = findEntry(current, part);
        if (!found)
            return std::nullopt;
        current = *found;
    }
    return current;
}

}  // namespace platform
