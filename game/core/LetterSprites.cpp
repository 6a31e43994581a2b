/*
 * Keeps one shared table of letters and refills its values from a level's variable list. Each
 * refill first sets the whole table back to -1, so a letter the new list does not name keeps
 * nothing from the level before.
 */
#include "core/LetterSprites.h"

#include <string.h>

// The two strings of a row can differ, as in TEXT_DUNVERK_NOTE5 with TEXT_BOOK_3, so neither may
// be derived from the other. A list shorter than kLetterCount would leave zero-filled rows at the
// end.
LevelVariable g_letterSprites[kLetterCount] = {
    {"TEXT_ORLAINE1", "TEXT_ORLAINE1", -1.0f},
    {"TEXT_ORLAINE2", "TEXT_ORLAINE2", -1.0f},
    {"TEXT_NEWS1", "TEXT_NEWS1", -1.0f},
    {"TEXT_ORLAINE_PHOTO", "TEXT_ORLAINE_PHOTO", -1.0f},
    {"TEXT_NEWS2", "TEXT_NEWS2", -1.0f},
    {"TEXT_ORLAINE3", "TEXT_ORLAINE3", -1.0f},
    {"TEXT_PROFESSOR", "TEXT_PROFESSOR", -1.0f},
    {"TEXT_DUNVERK1", "TEXT_DUNVERK1", -1.0f},
    {"TEXT_CLUE_BEDROOM", "TEXT_CLUE_BEDROOM", -1.0f},
    {"TEXT_WEMBICK", "TEXT_WEMBICK", -1.0f},
    {"TEXT_FENNARD", "TEXT_FENNARD", -1.0f},
    {"TEXT_ARCHEOLOGICAL1", "TEXT_ARCHEOLOGICAL1", -1.0f},
    {"TEXT_ARCHEOLOGICAL2", "TEXT_ARCHEOLOGICAL2", -1.0f},
    {"TEXT_REGISTRY_FAKE", "TEXT_REGISTRY_FAKE", -1.0f},
    {"TEXT_REGISTRY", "TEXT_REGISTRY", -1.0f},
    {"TEXT_BOOK_1", "TEXT_BOOK_1", -1.0f},
    {"TEXT_BOOK_2", "TEXT_BOOK_2", -1.0f},
    {"TEXT_DUNVERK", "TEXT_DUNVERK", -1.0f},
    {"TEXT_DUNVERK_NOTE1", "TEXT_DUNVERK_NOTE1", -1.0f},
    {"TEXT_DUNVERK_NOTE2", "TEXT_DUNVERK_NOTE2", -1.0f},
    {"TEXT_DUNVERK_NOTE3", "TEXT_DUNVERK_NOTE3", -1.0f},
    {"TEXT_DUNVERK_NOTE4", "TEXT_DUNVERK_NOTE4", -1.0f},
    {"TEXT_DUNVERK_NOTE5", "TEXT_BOOK_3", -1.0f},
    {"TEXT_DUNVERK_NOTE6", "TEXT_SMROOM_LETTER", -1.0f},
    {"TEXT_DUNVERK_NOTE7", "TEXT_BURNING_NOTE", -1.0f},
    {"TEXT_DUNVERK_ENIGMA", "TEXT_DUNVERK_ENIGMA", -1.0f},
    {"TEXT_ORLAINE_NOTE1", "TEXT_TREASURE_BAG", -1.0f},
    {"TEXT_HALL_ENIGMA", "TEXT_HALL_ENIGMA", -1.0f},
    {"TEXT_CORR_EXPLANAT1", "TEXT_CORR_EXPLANAT1", -1.0f},
    {"TEXT_CORR_EXPLANAT2", "TEXT_CORR_EXPLANAT2", -1.0f},
    {"TEXT_CORR_EXPLANAT3", "TEXT_CORR_EXPLANAT3", -1.0f},
    {"TEXT_ANUBIS_EXPL", "TEXT_ANUBIS_EXPL", -1.0f},
    {"TEXT_RECEIPT", "TEXT_RECEIPT", -1.0f},
    {"TEXT_CALDEN_BOOK", "TEXT_CALDEN_BOOK", -1.0f},
    {"TEXT_ANONYM", "TEXT_ANONYM", -1.0f},
    {"TEXT_KD", "TEXT_KD", -1.0f},
};

void ApplyLevelVarsToLetters(const std::vector<LevelVariable>& vars) {
    for (LevelVariable& letter : g_letterSprites)
        letter.value = -1.0f;
    // Names match without regard to case, and a variable that names no letter is ignored. When the
    // list holds the same name twice the later entry wins: TEXT_KD with 0 and then 1 ends at 1.
    for (const LevelVariable& var : vars)
        for (LevelVariable& letter : g_letterSprites)
            if (_stricmp(letter.name, var.name) == 0) {
                letter.value = var.value;
                break;
            }
}
