MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Apfelkuchen
 Categories: Kuchen, Obst, Backen
      Yield: 4 Portionen

      1 c  Milch
    1/2 ts Salz
      2 oz Butter
MMMMM-------------------------FUELLUNG------------------------
     250 tb Zucker
           -fein gehackt
        x  Salz und Pfeffer

Teig kneten # und backen.
:Note           : 3
:Erfasser       : Oma
:Datum          : 01.02.2003
:Letzte Aender. : 05.06.2007
:Stichwort      : Sommer
:Fingerprint: 1234
MMMMM
