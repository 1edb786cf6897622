MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Marken

      1 ea Ei

Text mit MMMMM darin.
MMMMM----- nicht das Ende
-----
MMMMM
