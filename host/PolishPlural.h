#pragma once
// Which form a Polish noun takes after a number: 1 trening, 2 treningi, 5 treningów.

#include <cstddef>

/// The three forms a count takes in Polish.
enum class PluralForm {
    One, ///< 1: the nominative singular ("1 wyraz")
    Few, ///< 2-4, 22-24, 32-34, …, not 12-14: the nominative plural ("3 wyrazy")
    Many, ///< 0, 5-21, 25-31, …: the genitive plural ("5 wyrazów")
};

/// The form a noun takes after `count`.
PluralForm PolishPluralForm(std::size_t count);
