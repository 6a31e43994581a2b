// Splitting one script line into words.
#pragma once

#include <string>
#include <vector>

// The words of line: blanks and tabs separate them, "//" outside a quoted
// word ends the line, a word in double quotes keeps its blanks (the quotes
// are dropped; an unclosed quote runs to the end of the line).
std::vector<std::string> SplitWords(const std::string& line);
// text in upper case (ASCII letters only).
std::string UpperCase(std::string text);
// Whether the two texts are equal ignoring ASCII letter case.
bool SameIgnoringCase(const std::string& a, const std::string& b);
// text read as a decimal number; true only when all of it is one.
bool ParseNumber(const std::string& text, float* value);
// text read as a decimal integer; true only when all of it is one.
bool ParseInteger(const std::string& text, long* value);
// The lines of text, split at line feeds, each without a final carriage return.
std::vector<std::string> SplitLines(const std::string& text);
