// Names of the resource, command and control numbers, shared by the resource scripts and
// the program. The numbers are the program's interface to its own resources: keep them.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Menu, accelerator and toolbar commands of the main window.
#define IDM_NEW_RECIPE 100
#define IDM_IMPORT 101
#define IDM_EXPORT 102
#define IDM_PRINT_RECIPE 105
#define IDM_PRINT_RECIPE_PREVIEW 106
#define IDM_EXIT 109
#define IDM_COPY_TEXT 110
#define IDM_COPY_MEAL_MASTER 111
#define IDM_PASTE 112
#define IDM_TEST_DATABASE 120
#define IDM_REORGANIZE 121
#define IDM_MARK_COOKBOOK 125
#define IDM_HELP 130
#define IDM_ABOUT 132
#define IDM_CHANGE_MARKED 150
#define IDM_DELETE_MARKED 151
#define IDM_TREE 152
#define IDM_PRINT_INGREDIENTS 2106
#define IDM_PRINT_INGREDIENTS_PREVIEW 2107
#define IDM_PRINT_A5 2108
#define IDM_SHOW_PICTURES 2109
#define IDM_PRINT_PICTURES 2110
#define IDM_SETTINGS 2111
#define IDM_CHANGE_KEYWORD 2112
#define IDM_READ_ALOUD 2115
#define IDM_COOKBOOKS 2116
#define IDM_MOVE_TO_COOKBOOK 2117
#define IDM_DUPLICATES 2118
#define IDM_COPY_REZKONV 2119
#define IDM_CONVERT_UMLAUTS 2123
#define IDM_CONVERT_UMLAUTS_MARKED 2124
#define IDM_UPPERCASE_TITLES 2125

// Commands of the view pane (its buttons, and posted to it by the main window).
#define IDC_PREVIOUS_RECIPE 2023
#define IDC_NEXT_RECIPE 2024
#define IDC_CHANGE_RECIPE 2025
#define IDC_DELETE_RECIPE 2026
#define IDC_NEW_RECIPE 2027
#define IDC_SEARCH 2028
#define IDC_COOKBOOK_SELECTED 1121

// The toolbar and its two children.
#define IDC_TOOLBAR 1010
#define IDB_TOOLBAR 1010
#define IDC_QUICK_SEARCH 1102
#define IDC_COOKBOOK_LIST 2209

// Controls of the view pane.
#define IDC_KEYWORDS 1100
#define IDC_CATEGORY 1101
#define IDC_TITLE 1102
#define IDC_RECIPE_COUNT 1105
#define IDC_MARKED_COUNT 1106
#define IDC_DATE 1110
#define IDC_SERVINGS 1115
#define IDC_PICTURE 1118
#define IDC_RECIPE_TEXT 1119
#define IDC_RATING 2207

// Controls of the import and export dialogs.
#define IDC_PROGRESS_BAR 1000
#define IDC_EXCHANGE_FILE_NAME 2146
#define IDC_DEFAULT_AUTHOR 2147
#define IDC_RECORD_COUNT 2148
#define IDC_TURBO_IMPORT 2152
#define IDC_IGNORE_SAME_TITLES 2153
#define IDC_DOS_CHARSET 2154

// The cookbook dialogs TOPFLAND and MOVETOPFLAND.
#define IDC_COOKBOOKS 2215
#define IDC_RENAME_COOKBOOK 2216
#define IDC_COOKBOOK_NAME 2217

// Controls of the compare dialogs VERGLEICH and VERGLEICH2 (with IDC_TITLE and
// IDC_RECIPE_TEXT for the stored recipe).
#define IDC_COMPARE_TITLE 2211
#define IDC_COMPARE_TEXT 2212
#define IDC_COMPARE_REPLACE 2213
#define IDC_COMPARE_SKIP 2220
#define IDC_COMPARE_DIFF 2231
#define IDC_COMPARE_DELETE_FIRST 3
