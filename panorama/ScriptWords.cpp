/*
 * Breaks script text into lines, lines into words, and words into numbers. Script.cpp uses
 * SplitLines and then SplitWords on each line, while the interpreter relies on UpperCase to match
 * command words in any letter case.
 */
#include "ScriptWords.h"

#include <stdlib.h>

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && line[i + 1] == '/')
            break;
        std::string word;
        // A quote counts only at the start of a word; inside a bare word it is an ordinary
        // character, so a"b c" gives the words a"b and c".
        if (c == '"') {
            const size_t close = line.find('"', i + 1);
            const size_t end = close == std::string::npos ? n : close;
            word = line.substr(i + 1, end - i - 1);
            i = close == std::string::npos ? n : close + 1;
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '\n' &&
                   !(line[i] == '/' && i + 1 < n && line[i + 1] == '/'))
                word += line[i++];
        }
        // An empty pair of quotes adds an empty word, so callers cannot count on a first
        // character.
        words.push_back(word);
    }
    return words;
}

std::string UpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}

bool ParseInteger(const std::string& text, long* value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    const long v = strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves end at 'x' and fails.
    if (*end != '\0')
        return false;
    *value = v;
    return true;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // With <= a text ending in a line feed yields a last empty line, and an empty text yields one
    // empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool ParseNumber(const std::string& text, float* value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    const float v = strtof(text.c_str(), &end);
    // The value is written only on success, so the caller's default survives a failure.
    if (end == text.c_str() || *end != '\0')
        return false;
    *value = v;
    return true;
}
