#pragma once
// The rules an own word keeps so that it trains like the shipped material: those the
// material's loader and check apply to an exercise, said in Polish for the therapist.

#include "host/OwnWord.h"

#include <string>

/// The most letters an answer may have: as many as the screen has cells.
constexpr int kOwnWordMaxLetters { 15 };
/// The highest level an own word may join.
constexpr int kOwnWordMaxLevel { 23 };

/// Why the word cannot be trained (Polish, UTF-8), or empty when it can: the answer is
/// letters only, at most kOwnWordMaxLetters of them; the level 0 (own set only) or 1 to 23;
/// one to four sentences, each with exactly one gap "...", none repeated, none giving the
/// answer away by holding it as another word; every text writable in the material's code page.
std::string OwnWordFault(const OwnWord& word);
