#pragma once
// PNG files for tests of the readers: a header alone, declaring any size.

#include <cstdint>
#include <string>

/// The CRC-32 a PNG chunk carries over its type and data.
inline std::uint32_t PngCrc(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc { 0xFFFFFFFF };
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

/// A PNG file of the signature, a well-formed header declaring an 8-bit RGB picture of
/// width x height, an empty data chunk and the end chunk: no pixel data, so a reader that trusts the size runs
/// out of data, and one that refuses it does so from the header.
inline std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height)
{
    auto put32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s.push_back(char(v >> (24 - 8 * i)));
    };
    std::string file("\x89PNG\r\n\x1a\n", 8);
    std::string header("IHDR");
    put32(header, width);
    put32(header, height);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    put32(file, 13);
    file += header;
    put32(file, PngCrc(reinterpret_cast<const std::uint8_t*>(header.data()), header.size()));
    put32(file, 0);
    file += "IDAT";
    put32(file, PngCrc(reinterpret_cast<const std::uint8_t*>("IDAT"), 4));
    put32(file, 0);
    file += "IEND";
    put32(file, 0xAE426082);
    return file;
}
