// A script argument read as a number: a declared script variable's value, else its decimal text.
#pragma once

#include <stdint.h>

#include "Engine.h"
#include "config/DecimalText.h"

class Operand {
public:
    // Reads text through engine: the variable's value when the script declares it, else the number.
    Operand(const char* text, Engine* engine);
    // Stores v in the variable when the text names one; does nothing otherwise.
    void Set(float v);
    // The value cut to an integer, clamped to 32 bits.
    int32_t AsInt() const { return TruncateToInt32(value); }

    const char* text;
    Engine* engine;
    float value;
    uint8_t isVariable;
};
