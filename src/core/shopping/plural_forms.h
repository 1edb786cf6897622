// Singular and plural of German ingredient names, so that "Zwiebeln" and "Zwiebel", "Eier"
// and "Ei" count as one ingredient on the shopping list, and "3 Zwiebeln" reads right.
#pragma once

#include <string>
#include <string_view>

namespace topfland {

// The name's last word in the singular: from a table of the irregular plurals (also at the
// end of a compound word: "Haselnüsse" -> "Haselnuss"), else by the rule of the common
// endings: "-eln" and "-ern" lose their "n", as does "-en" after a consonant
// ("Zwiebeln", "Tomaten", "Bohnen"), "-ons" loses its "s" ("Champignons"). A name already in
// the singular is given back as it is.
std::string singularForm(std::string_view name);

// The plural of a name in the singular, for a count above one: from the same table ("Ei" ->
// "Eier", "Apfel" -> "Äpfel"), else "-e", "-el" and "-er" take an "n" ("Tomaten",
// "Zwiebeln"), "-on" an "s" ("Champignons"); any other word stays as it is.
std::string pluralForm(std::string_view name);

}  // namespace topfland
