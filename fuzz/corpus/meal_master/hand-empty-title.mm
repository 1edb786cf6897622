MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title:
 Categories:

MMMMM
MMMMM----- Meal-Master Format (Topfland, V3.62) -----
MMMMM
