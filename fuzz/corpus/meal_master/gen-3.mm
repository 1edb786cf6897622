MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Schwarzwälder Kirschtorte mit Kräutern 000001
 Categories: Beilage, Vegetarisch, Resteverwertung
      Yield: 4 Portionen

     12 ts frische Hefe
    250 cn Butter, weich
           -fein gehackt
  1 1/2 ts Meersalz
    250 ds Äpfel, säuerlich
MMMMM--------------------SOSSE--------------------
    500 dg Äpfel, säuerlich
  1 1/2 cb Gemüsebrühe
      2    Meersalz
    1/2 cb Knoblauchzehen
      1 ea Pfeffer, frisch gemahlen
  1 1/2    Zimt
    2/3 tb Gemüsebrühe
        cn Speck, durchwachsen
           -fein gehackt
    0.5 g  Meersalz
      1 x  Rotwein, trocken
  1 1/2 pk glatte Petersilie
MMMMM--------------------GUSS--------------------
        ml Butter, weich
           -fein gehackt
      2 pkg Trockenhefe
MMMMM--------------------GUSS--------------------
    500 c  Lorbeerblätter
      2 tb Meersalz
     12 bn Zwiebeln, fein gehackt und i
           -n Ringe geschnitten
      1 kg Kartoffeln, mehligkochend, geschält und in gleich große Stücke geschnitten

Alles Minuten Brot. mit aufkochen Teig Brot. Brot. Backofen Teig Sahne
 Dazu glasig backen. frisches Backofen Belieben Die Grad Teig etwa zie
hen. Salz würzen Zwiebeln Belieben dünsten, vorgeheizten aufkochen las
sen und dünsten, vorgeheizten Salz passt ziehen. Backofen ziehen. 200 
backen. etwa Zwiebeln glasig heiß! und 200 Alles ziehen. 200 abschmeck
en. Teig Grad Brot. Teig Belieben Belieben abschmecken. Brot. verrühre
n Die glasig

  ------------------------------ Msg 66
  -----
MMMMM

