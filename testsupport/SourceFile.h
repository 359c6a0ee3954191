#pragma once
// Test support: files of the source tree (the committed pictures and sounds) as bytes.

#include <fstream>
#include <iterator>
#include <string>

/// The bytes of the file at `relative` inside the source tree (ZAP_SOURCE_DIR, which the build
/// defines for tests and benchmarks); empty when it cannot be read.
inline std::string ReadSourceFile(const std::string& relative)
{
    std::ifstream in(std::string(ZAP_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
