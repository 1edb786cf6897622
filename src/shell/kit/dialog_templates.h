// The names of the dialog templates in the resources, one constant per template, so that a
// misspelt name fails to compile instead of failing to open.
#pragma once

namespace topfland::dialog_templates {

inline constexpr char kAboutBox[] = "ABOUTBOX";
inline constexpr char kViewPane[] = "ARTIKEL";
inline constexpr char kSearch[] = "ARTIKELSUCHEN";
inline constexpr char kRecipeEditor[] = "ARTIKELEDIT";
inline constexpr char kChangeMarked[] = "ARTIKELEDIT2";
inline constexpr char kChangeKeyword[] = "ARTIKELEDIT3";
inline constexpr char kExport[] = "EXPORT";
inline constexpr char kImport[] = "MEHLWERK";
inline constexpr char kMoveToCookbook[] = "MOVETOPFLAND";
inline constexpr char kPicture[] = "BILDDLG";
inline constexpr char kProgressBox[] = "PRINTDLG";
inline constexpr char kSetup[] = "SETUPDLG";
inline constexpr char kSmartCatch[] = "SMARTCATCHDLG";
inline constexpr char kWebImport[] = "WEBIMPORT";
inline constexpr char kCookbooks[] = "TOPFLAND";
inline constexpr char kCompareImport[] = "VERGLEICH";
inline constexpr char kCompareScan[] = "VERGLEICH2";
inline constexpr char kTree[] = "TREE";
inline constexpr char kShoppingList[] = "EINKAUF";

}  // namespace topfland::dialog_templates
