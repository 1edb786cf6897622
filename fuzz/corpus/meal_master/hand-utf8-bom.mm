MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Käsekuchen „mager“
 Categories: Gebäck

      1 c  Quark

Bei 180 °C backen.
MMMMM
