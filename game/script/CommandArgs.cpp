/*
 * Checks a command's word count and reads single words as numbers, giving the fallback for a word
 * that is absent or null.
 */
#include "script/CommandArgs.h"

#include "core/Game.h"

bool CommandReady(int count, int min, bool needsGame) {
    return count >= min && (!needsGame || g_game != nullptr);
}

int32_t ArgInt(int count, char** words, int n, int32_t fallback) {
    if (n >= count || !words[n])
        return fallback;
    return LeadingNumber(words[n]);
}

float ArgNumber(int count, char** words, int n, float fallback) {
    if (n >= count || !words[n])
        return fallback;
    return DecimalNumber(words[n]);
}
