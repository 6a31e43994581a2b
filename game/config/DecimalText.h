// Reading the decimal number at the start of a text, as the configuration,
// the command line and the script arguments write them.
#pragma once

#include <stdint.h>

// The leading decimal integer of text (blanks, sign, digits); 0 when text does
// not begin with one; values beyond 32 bits are clamped.
int32_t LeadingNumber(const char* text);

// The leading decimal number of text (blanks, sign, digits, fraction, exponent); 0 when there is none.
float DecimalNumber(const char* text);

// value truncated toward zero; values beyond 32 bits are clamped and NaN gives 0,
// so a script's number never makes an undefined conversion.
int32_t TruncateToInt32(float value);
