/*
 * Prints a TextView through the standard string_view output.
 */
#include "model/TextView.h"

#include <ostream>

std::ostream& operator<<(std::ostream& out, TextView text)
{
    // Without the cast this operator would call itself without end.
    return out << std::string_view(text);
}
