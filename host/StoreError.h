#pragma once

#include <stdexcept>

/// The results store cannot be opened, read or written; the message names the file and
/// says why.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
