#pragma once

#include "toolkit/Types.h"

#include <exception>
#include <utility>

/// The toolkit's error kind. Message() is CP1250 text meant for a person; code at the
/// module's boundary catches this kind and shows it with the application's error dialog.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message)
        : m_message(std::move(message))
    {
    }

    const AnsiString& Message() const { return m_message; }
    void SetMessage(AnsiString message) { m_message = std::move(message); }

    /// The same CP1250 bytes as Message().
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    AnsiString m_message;
};
