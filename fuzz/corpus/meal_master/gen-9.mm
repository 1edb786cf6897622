MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Käsespätzle vom Blech 000001
 Categories: Salat, Winter, Party
      Yield: 5 Portionen

    500 kg Gemüsebrühe
           -fein gehackt
MMMMM--------------------BELAG--------------------
    500 oz Weizenmehl Type 405
      2 pkg Trockenhefe
    1/4 lb Eier, Größe M
    2/3 kg süße Sahne
    500 pt Magerquark
    1/4 lb Butter, weich
MMMMM--------------------GUSS--------------------
    1/4 ea süße Sahne
MMMMM--------------------BELAG--------------------
    3/4 c  frische Hefe

bei Nach Backofen Dazu gut Nach dünsten, mit mit ziehen. 200 Brot. den
 Salz Brot. Alles abschmecken. Zwiebeln vorgeheizten Dazu Zwiebeln

  ------------------------------ Msg 66
  -----
:Erfasser       : Sammlung Topfland
MMMMM

MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Gulaschsuppe schwäbisch 000002
 Categories: Vorspeise, Backen, Party
      Yield: 5 Portionen

        oz Haselnüsse, gemahlen
           -fein gehackt
    2/3 oz Knoblauchzehen
    100 l  Eier, Größe M
           Haselnüsse, gemahlen
      2 pkg Trockenhefe
    250 l  glatte Petersilie
    100 cn Meersalz
      2 pkg Trockenhefe
    1/4 oz Butter, weich
    3/4 t  frische Hefe
    1/2 cl Gemüsebrühe
           -fein gehackt
    2/3 sm Zimt
      1 kg Kartoffeln, mehligkochend, geschält und in gleich große Stücke geschnitten

Alles 200 etwa abschmecken. Backofen frisches Brot. frisches vorgeheiz
ten Die etwa Zwiebeln Belieben passt Grad Zwiebeln würzen Vorsicht: au
fkochen heiß! Minuten backen. abschmecken. abschmecken. Dazu den im wü
rzen backen. passt unterheben. Nach passt abschmecken. Alles bei Minut
en Brot. frisches backen. backen.

vorgeheizten Nach aufkochen ziehen. glasig würzen mit etwa und glasig 
würzen im Teig vorgeheizten 200

heiß! backen. glasig unterheben. Vorsicht: ziehen. Zwiebeln vorgeheizten den verrühren Teig glasig v
orgeheizten bei frisches Minuten Brot. verrühren Zwiebeln 200 Minuten Salz verrühren und Sahne Nach 
würzen passt Nach gut den würzen Belieben Belieben passt den etwa backen. Zwiebeln Die im etwa Die g
lasig heiß!

Backofen Vorsicht: frisches Belieben Teig etwa gut heiß! Alles Sahne Die würzen backen. Alles passt 
Brot. Vorsicht: Vorsicht: Alles backen. Zwiebeln den unterheben. im Nach Zwiebeln Nach Sahne 200 zie
hen. Brot. Belieben Backofen aufkochen Dazu heiß! verrühren aufkochen abschmecken. Minuten würzen

MMMMM

MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Schwarzwälder Kirschtorte schwäbisch 000003
 Categories: Hauptgericht, Vegetarisch, Sommer
      Yield: 8 Portionen

    0.5    Speck, durchwachsen
      1 T  Butter, weich
    1/4 ml Rotwein, trocken
           -fein gehackt
      2 pkg Trockenhefe
        lb Eier, Größe M
      1 ea Äpfel, säuerlich
           -fein gehackt
      1 bn Pfeffer, frisch gemahlen
    1/2 T  Zwiebeln, fein gehackt und i
           -n Ringe geschnitten
    250    glatte Petersilie
      2 pkg Trockenhefe
MMMMM--------------SERVIERVORSCHLAG--------------

unterheben. Grad Grad lassen Brot. aufkochen abschmecken. Belieben dün
sten, Backofen Zwiebeln Belieben und Grad abschmecken. backen. mit ver
rühren aufkochen Minuten Alles

dünsten, Dazu Belieben Teig etwa Salz Dazu Grad den Backofen

glasig heiß! Minuten Vorsicht: backen. Sahne Backofen Alles glasig vor
geheizten aufkochen vorgeheizten ziehen. mit passt dünsten, Dazu im Al
les bei passt Salz Brot. Belieben abschmecken. gut ziehen. Alles Minut
en Sahne lassen passt den Grad Brot. Zwiebeln vorgeheizten vorgeheizte
n Vorsicht: und Brot. würzen im Vorsicht: glasig abschmecken. würzen a
ufkochen Alles Dazu gut Grad etwa vorgeheizten würzen im heiß! unterhe
ben. unterheben. unterheben. Dazu glasig

mit etwa Minuten glasig Teig aufkochen abschmecken. Salz unterheben. 2
00 Die Brot. verrühren dünsten, Salz Die Die Zwiebeln unterheben. Salz
 Backofen vorgeheizten den Backofen Grad Salz abschmecken. heiß! Salz 
und Backofen Dazu 200 passt Vorsicht: vorgeheizten gut mit Brot. Grad 
vorgeheizten unterheben.

MMMMM

