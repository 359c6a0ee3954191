#pragma once
// An open C stdio file that closes itself, for the readers that seek and read binary data
// and the log that appends lines.

#include <cstdio>
#include <memory>

/// Closes the file it is given; used as the deleter of FileHandle.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Owns an open file (or nothing); the file is closed when the handle goes.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;
