MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Eingerückt

        250 g  Mehl
          2 ea Eier
            1 ts Salz

     Eingerückter Text.
MMMMM
