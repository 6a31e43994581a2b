// "I_PACKAGE": a wrapped item that unpacks into its parts when used.
#pragma once

#include <vector>

#include "inventory/ItemTables.h"

class PackageItem : public Item {
public:
    /// As a plain item, with no parts.
    PackageItem(int32_t state, int32_t descRow, int32_t column, int32_t row, const char* name);

    /// The tool cursor while nothing is held.
    void OnHover() override;
    /// With nothing held: adds every part, spends the package and shows message row 32. Always 0.
    int32_t OnUse() override;
    int32_t Save(FILE* stream) override;
    int32_t Load(FILE* stream) override;

    /// Appends a part (name cut to 63 characters).
    void AddPart(const char* name, int32_t descRow);

    std::vector<ItemPart> parts;
};
