// A database in a temporary folder, opened as the program opens it, with helpers to fill it.
#pragma once

#include <string>

#include "core/db/database.h"
#include "core/db/name_tables.h"
#include "support/fake_platform.h"

namespace topfland::testing {

struct TestDatabase {
    TestDatabase();

    // Stores a new recipe with the given title, rows "row 1".. and text; answers its position.
    std::int32_t add(const std::string& title, int rows = 0, const std::string& text = {},
                     std::uint16_t cookbook = 0);
    // Reads the recipe at the position whole; its text is then in db.recordBuffer.
    RecipeHeader read(std::int32_t position);
    std::string text() const { return db.recordBuffer.data(); }
    std::string keyAt(std::int32_t position) const;

    TempFolder folder;
    FakePlatform fake;
    Database db{fake.platform, folder.path()};
    NameTables tables;
};

}  // namespace topfland::testing
