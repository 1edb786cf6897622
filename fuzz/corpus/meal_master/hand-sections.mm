MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Abschnitte
 Categories: Kuchen, Obst
      Yield: 1 Blech

MMMMM--------------------TEIG--------------------
    250 g  Mehl
-----BELAG-----
      3 ea Äpfel
MMMMM-----
           -fein gehackt

Backen.
MMMMM
