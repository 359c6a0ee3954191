#pragma once

#include <string>
#include <vector>

/// One name=value pair of the settings panel's parameter text.
struct SettingsPair {
    std::string Name;
    std::string Value;
};

/// Splits the panel's parameter text ("A=1; B=12; ") into its pairs, in order. Values are
/// not escaped in that text, so a "; " ends a value only where a control's name and "="
/// (or the end of the text) follow; a piece without "=" is dropped.
std::vector<SettingsPair> ParseSettingsText(const std::string& text);
