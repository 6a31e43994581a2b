// How the game's script commands read their argument words.
#pragma once

#include <stdint.h>

#include "config/DecimalText.h"

// True when a command may act: count reaches min and, when needsGame, the game object exists.
bool CommandReady(int count, int min, bool needsGame);
// Word n as integer (LeadingNumber), fallback when the word is absent.
int32_t ArgInt(int count, char** words, int n, int32_t fallback);
// Word n as a decimal number (DecimalNumber), fallback when absent.
float ArgNumber(int count, char** words, int n, float fallback);
