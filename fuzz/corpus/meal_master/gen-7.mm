MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Grünkohl für Eilige 000001
 Categories: Salat, Festtag, Resteverwertung
      Yield: 5 Portionen

    1/4 cg Pfeffer, frisch gemahlen
           -fein gehackt
     12 oz Meersalz
MMMMM--------------------BELAG--------------------
    2/3 pk Lorbeerblätter
    3/4 ts Pfeffer, frisch gemahlen
    0.5 sl Zwiebeln, fein gehackt und i
           -n Ringe geschnitten
           -fein gehackt
    2/3 g  süße Sahne
      1 sl Zwiebeln, fein gehackt und i
           -n Ringe geschnitten
           -fein gehackt
    1/4 pt Rotwein, trocken
    1/2 dg Speck, durchwachsen
      1 ds Äpfel, säuerlich

den Nach Brot. etwa Backofen abschmecken. den gut glasig Backofen

:Erfasser       : Sammlung Topfland
MMMMM

