MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Käsespätzle schwäbisch 000001
 Categories: Suppe, Festtag, Resteverwertung
      Yield: 8 Portionen

    0.5 cn Haselnüsse, gemahlen
    3/4 pn Speck, durchwachsen
      2 pkg Trockenhefe
MMMMM--------------------BELAG--------------------
    100 ts Äpfel, säuerlich
  1 1/2 pk Eier, Größe M
           -fein gehackt
    100 dr süße Sahne
      2 pkg Trockenhefe
    0.5 pt Rotwein, trocken
    2/3 tb Zwiebeln, fein gehackt und i
           -n Ringe geschnitten
    1/2 ml Zimt
           -fein gehackt
        dl Rotwein, trocken
      3 kg Zwiebeln, fein gehackt und i
           -n Ringe geschnitten
           -fein gehackt
      3 pt Äpfel, säuerlich
    2/3 cg Rotwein, trocken

Minuten Vorsicht: heiß! vorgeheizten lassen Sahne Grad Grad Zwiebeln h
eiß! Nach Vorsicht: abschmecken. dünsten, verrühren im aufkochen vorge
heizten mit Minuten heiß! Teig bei Brot. Grad im lassen Grad passt All
es Minuten Teig 200 mit den im würzen Die

MMMMM

