#pragma once

#include "toolkit/Types.h"

/// The root of the toolkit's classes. Exact-class tests are typeid comparisons
/// (`typeid(*obj) == typeid(TLabel)`): a derived class does not count.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    /// The class's name as written in the source (demangled), for messages and logs.
    AnsiString ClassName() const;
};
