# Sourced by the screenshot scripts: the recipe their pictures show.

# write_sample_recipe FILE: a Meal-Master recipe with two sections and a continuation row,
# in Windows-1252 like the files the program writes.
write_sample_recipe() {
  printf '%s\r\n' "MMMMM----- Meal-Master -----" "      Title: Zwiebelkuchen" \
    " Categories: Backen, Herzhaft" "      Yield: 4 Portionen" "" \
    "MMMMM---------------------------Teig-------------------------------" \
    "    250 g  Mehl" "      1    Würfel Hefe" "" \
    "MMMMM--------------------------Belag-------------------------------" \
    "      1 kg Zwiebeln, in" "           -Ringe geschnitten" "    200 g  Schmand" \
    "           Salz, Kümmel" "" "Den Teig gehen lassen, ausrollen und belegen." \
    "Bei 200 °C etwa 40 Minuten backen." "MMMMM" "" | iconv -f UTF-8 -t CP1252 >"$1"
}
