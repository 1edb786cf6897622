MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Mengen
 Categories: Test

1234567 g  sieben Ziffern
  1 1/2 ts Salz
    1/2 c  Milch
    0.5 l  Wasser
12345678g  acht Ziffern
     1  x  unbekannt
      2 zz keine Einheit
   1/0 EL  geteilt durch null

MMMMM
