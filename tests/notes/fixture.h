#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

// Collection files written byte by byte, independent of the store that reads them.
namespace fixture {

// The byte that ends each title and each text in a collection's files.
inline const std::string kNul(1, '\0');

inline std::string Offsets(std::initializer_list<std::int32_t> offsets)
{
    std::string bytes;
    for (std::int32_t offset : offsets) {
        auto v = static_cast<std::uint32_t>(offset);
        for (int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(v >> shift);
    }
    return bytes;
}

inline void Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::filesystem::path File(const std::filesystem::path& folder, const std::string& name, const char* ext)
{
    return folder / (name + ext);
}

// The three files a collection needs, in `folder`, for the collection `name`.
inline void Collection(const std::filesystem::path& folder, const std::string& name, const std::string& keys,
                       const std::string& offsets, const std::string& contents)
{
    Write(File(folder, name, ".qni"), keys);
    Write(File(folder, name, ".qnm"), offsets);
    Write(File(folder, name, ".qnc"), contents);
}

}  // namespace fixture
