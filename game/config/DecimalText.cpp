#include "config/DecimalText.h"

#include <ctype.h>
#include <stdlib.h>
#include <string>

namespace {

// Both readers allow the same blanks before a number: spaces and tabs.
const char* SkipBlanks(const char* text) {
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

bool IsDigit(char c) {
    return isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

int32_t LeadingNumber(const char* text) {
    if (!text)
        return 0;
    const char* p = SkipBlanks(text);
    // strtol would skip further white space of its own (line ends among it).
    if (!IsDigit(*p) && *p != '+' && *p != '-')
        return 0;
    // long is 32 bits on Windows, and strtol clamps instead of overflowing.
    return static_cast<int32_t>(strtol(p, nullptr, 10));
}

float DecimalNumber(const char* text) {
    if (!text)
        return 0.0f;
    // Only decimal forms count: strtod alone would also take "inf", "nan" and hex numbers.
    const char* start = SkipBlanks(text);
    const char* p = start;
    if (*p == '+' || *p == '-')
        ++p;
    int digits = 0;
    while (IsDigit(*p))
        ++p, ++digits;
    if (*p == '.') {
        ++p;
        while (IsDigit(*p))
            ++p, ++digits;
    }
    if (digits == 0)
        return 0.0f;
    if (*p == 'e' || *p == 'E') {
        const char* e = p + 1;
        if (*e == '+' || *e == '-')
            ++e;
        if (IsDigit(*e)) {
            p = e;
            while (IsDigit(*p))
                ++p;
        }
    }
    return strtof(std::string(start, p).c_str(), nullptr);
}

int32_t TruncateToInt32(float value) {
    if (!(value == value))
        return 0;
    if (value >= 2147483648.0f)
        return INT32_MAX;
    if (value <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}
