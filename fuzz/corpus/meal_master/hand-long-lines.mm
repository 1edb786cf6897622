MMMMM----- Meal-Master Format (Topfland, V3.62) -----

      Title: Sehr langer Titel Sehr langer Titel Sehr langer Titel Sehr langer Titel Sehr langer Titel Sehr langer Titel 
 Categories: Stichwort0, Stichwort1, Stichwort2, Stichwort3, Stichwort4, Stichwort5, Stichwort6, Stichwort7, Stichwort8, Stichwort9, Stichwort10, Stichwort11, Stichwort12, Stichwort13, Stichwort14, Stichwort15, Stichwort16, Stichwort17, Stichwort18, Stichwort19, Stichwort20, Stichwort21, Stichwort22, Stichwort23, Stichwort24, Stichwort25, Stichwort26, Stichwort27, Stichwort28, Stichwort29
      Yield: 4

    250 g  Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr Mehl und noch mehr 

Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang Lang 
MMMMM
