// Copying the shown recipe to the clipboard: "Kopieren ASCII", "Kopieren Meal-Master" and
// "Kopieren REZKONV".
#pragma once

#include <string_view>

namespace topfland {

class Shell;

// The shown recipe as readable German text.
void copyPlainText(Shell& shell);

// The shown recipe in an exchange format (its ExchangeFormat::copy): "mm" the Meal-Master
// block, "rk" RezKonv text through the external converter.
void copyInFormat(Shell& shell, std::string_view formatKey);

}  // namespace topfland
