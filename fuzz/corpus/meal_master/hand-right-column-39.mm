MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Spalte 39
 Categories: Test

    250 g  Mehl                       1 ts Salz
      2 lg Eier                         1/2 c  Milch

MMMMM
