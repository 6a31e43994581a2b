/*
 * Looks up what an item's name decides: the uses it starts with, the rule run when it is used, and
 * whether it is kept across levels. Each lookup walks a small fixed table and falls back to a
 * default for a null or unlisted name. Uses and rules need the exact case, while the persistent
 * check ignores it.
 */
#include "inventory/ItemTables.h"

#include <string.h>

#include "core/Game.h"

const char* const g_persistentItems[3] = {"I_BANDAGE", "I_RIBBON", "I_CORR_CLOTH"};

const ItemPart g_packageParts[5] = {
    {"I_RIBBON", 30}, {"I_MOSAIC1", 29}, {"I_MOSAIC2", 29}, {"I_MOSAIC3", 29}, {"I_MOSAIC4", 29},
};

namespace {

struct UseCount {
    const char* name;
    int32_t uses;
};
const UseCount kUseCounts[] = {{"W_MATCHES", 3}, {"WINE_BOTTLWISK", 2}, {"WINE_BATON", 2}};
const int32_t kDefaultUses = 1;

struct UseRule {
    const char* name;
    ItemUseOperation rule;
};
// Whole names are compared, so "WINE_STICK2" and "I_LAMP1" need rows of their own.
const UseRule kUseRules[] = {
    {"I_BAG", &Game::UseBag},          {"WINE_STICK", &Game::UseWineStick},
    {"WINE_STICK2", &Game::UseWineStick2}, {"ST_LAMP", &Game::UseLampWithBottle},
    {"I_AXE", &Game::UseAxe},          {"I_LAMP", &Game::UseLamp},
    {"I_LAMP1", &Game::UseLamp},
};
// The bag gives this rule to the note bag it makes; only loading finds it by name.
const UseRule kNoteBagRule = {"I_NOTE_BAG", &Game::UseNoteBag};

} // namespace

int32_t UseCountForName(const char* name) {
    if (!name)
        return kDefaultUses;
    // "W_MATCHES" gives 3; "w_matches" matches no row and gives 1.
    for (const UseCount& entry : kUseCounts)
        if (strcmp(name, entry.name) == 0)
            return entry.uses;
    return kDefaultUses;
}

GameCallback UseHandlerForName(const char* name, bool includeNoteBag) {
    if (!name)
        return GameCallback::None();
    for (const UseRule& entry : kUseRules)
        if (strcmp(name, entry.name) == 0)
            return GameCallback::Of(entry.rule);
    // Without the flag "I_NOTE_BAG" ends up with no rule, like an unlisted name.
    if (includeNoteBag && strcmp(name, kNoteBagRule.name) == 0)
        return GameCallback::Of(kNoteBagRule.rule);
    return GameCallback::None();
}

bool IsPersistentItem(const char* name) {
    if (!name)
        return false;
    for (const char* kept : g_persistentItems)
        if (_stricmp(name, kept) == 0)
            return true;
    return false;
}
