MMMMM----- Recipe via Meal-Master (tm) v8.06

      Title: Zwei Spalten
 Categories: Kuchen
      Yield: 4 Servings

    250 g  Mehl                            1 ts Salz
      2 lg Eier                           1/2 c  Milch
      3 tb Zucker                        125 g  Butter
      1    Zitrone                      1 1/2 ts Backpulver

Alles verrühren.
MMMMM
