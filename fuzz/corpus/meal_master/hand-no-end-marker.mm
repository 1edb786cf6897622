MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Ohne Ende
 Categories: Suppe

    500 ml Brühe

Kochen und
