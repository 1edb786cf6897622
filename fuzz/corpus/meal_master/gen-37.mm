MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Maultaschen mit Kräutern 000001
 Categories: Gebäck, Winter, Resteverwertung
      Yield: 7 Portionen

    500 dl Knoblauchzehen
           -fein gehackt
    100 c  Speck, durchwachsen
      2 g  glatte Petersilie
    0.5 lg Meersalz
           -fein gehackt
    3/4 g  Knoblauchzehen
           -fein gehackt
     12 ga Gemüsebrühe
      4 pk frische Hefe
           -fein gehackt
      2 pkg Trockenhefe
     12 sl Gemüsebrühe
     12    Butter, weich
      2 pkg Trockenhefe
    1/4 ea Lorbeerblätter
  1 1/2 ml frische Hefe
    1/2 kg Weizenmehl Type 405
           -fein gehackt
     12 sm Zimt

Backofen Belieben heiß! im bei verrühren den Teig 200 Alles Zwiebeln Backofen Alles unterheben. Grad
 verrühren gut mit gut backen. 200 passt Die den aufkochen Teig heiß! passt Salz den Teig mit passt 
im Nach

im Belieben würzen Brot. Dazu Brot. dünsten, Dazu

:Erfasser       : Sammlung Topfland
MMMMM

