MMMMM----- Recipe via Meal-Master (tm) v8.06

      Title: Erstes

      1 ea Ei

MMMMM

MMMMM----- Recipe via Meal-Master (tm) v8.06

      Title: Zweites
 Categories: 
      Yield: 

MMMMM
