#pragma once
// Rewrites what a zip file's central directory says one entry unpacks to,
// leaving its data as it is: a small file that claims to unpack to a great
// size, as a crafted workbook does.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

// False when the entry is not in the directory (or gives its size elsewhere).
inline bool DeclareUnpackedSize(const std::string& zipPath, const std::string& entry, uint32_t bytes) {
    std::string data;
    {
        std::ifstream in(zipPath, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto u16 = [&](size_t at) { return uint32_t(uint8_t(data[at])) | uint32_t(uint8_t(data[at + 1])) << 8; };
    const std::string signature("PK\x01\x02", 4);
    for (size_t at = data.find(signature); at != std::string::npos && at + 46 <= data.size();
         at = data.find(signature, at + 4)) {
        const size_t nameLength = u16(at + 28);
        if (data.compare(at + 46, nameLength, entry) != 0 || nameLength != entry.size()) continue;
        if (data.compare(at + 24, 4, std::string(4, '\xFF')) == 0) return false;  // a zip64 size
        for (int i = 0; i < 4; ++i) data[at + 24 + size_t(i)] = char((bytes >> (8 * i)) & 0xFF);
        std::ofstream out(zipPath, std::ios::binary | std::ios::trunc);
        out.write(data.data(), std::streamsize(data.size()));
        return bool(out);
    }
    return false;
}

}  // namespace testsupport
