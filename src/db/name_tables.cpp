#include "db/name_tables.h"

namespace topfland {

NameTables::NameTables()
    : categoryTable(kCategorySlots), keywordTable(kKeywordSlots), cookbookTable(kCookbookSlots) {}

}  // namespace topfland
