; The installer of Topfland, made with makensis by the build (target "installer") and by
; `make release`:
;
;   makensis -INPUTCHARSET UTF8 -DARCH=x64|x86 -DPROGRAM_DIR=<installer-files of the build>
;            -DSOURCE_DIR=<repository> -DOUT_FILE=<TopflandSetup.exe> installer/topfland.nsi
;
; PROGRAM_DIR holds the program files stripped of their debug information, the help page
; and the installer's pictures welcome.bmp and header.bmp, as the build puts them there.
;
; (UTF-8: the German texts below have umlauts.)
;
; It installs for the current user only, into a folder of the user's own: the program keeps
; its recipe database and TOPFLAND.INI beside itself, so that folder must be writable
; without administrator rights. The uninstaller removes the program and asks before it
; removes the database (silently it keeps it); installing again over an installation
; replaces only the program files.

!macro Require name
  !ifndef ${name}
    !error "${name} must be given with -D${name}=..."
  !endif
!macroend
!insertmacro Require ARCH
!insertmacro Require PROGRAM_DIR
!insertmacro Require SOURCE_DIR
!insertmacro Require OUT_FILE

!if "${ARCH}" == "x64"
  Target amd64-unicode
!else
  Unicode true
!endif

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Topfland"
!define VERSION_TEXT "V3.62"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Topfland"

Name "${PRODUCT} ${VERSION_TEXT}"
OutFile "${OUT_FILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Topfland"
; An earlier installation's folder is offered again, so that its database stays in use.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ShowInstDetails show
ShowUninstDetails show
BrandingText "${PRODUCT} ${VERSION_TEXT}"

VIProductVersion "3.62.0.0"
VIFileVersion "3.62.0.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION_TEXT}"
VIAddVersionKey /LANG=0 "FileVersion" "3.62.0.0"
VIAddVersionKey /LANG=0 "FileDescription" "Installation von Topfland"
VIAddVersionKey /LANG=0 "CompanyName" "Topfland"
VIAddVersionKey /LANG=0 "LegalCopyright" "Topfland"

!define MUI_ICON "${SOURCE_DIR}\resources\mehlwerk.ico"
!define MUI_UNICON "${SOURCE_DIR}\resources\mehlwerk.ico"
; The program's own pictures (made by the build from its icon) in place of NSIS's.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PROGRAM_DIR}\welcome.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${PROGRAM_DIR}\welcome.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${PROGRAM_DIR}\header.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${PROGRAM_DIR}\header.bmp"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\topfland.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Topfland jetzt starten"

; The program's own words on the welcome page: it replaces no system files, so the stock
; advice to close every other program first does not apply.
!define MUI_WELCOMEPAGE_TITLE "Willkommen bei Topfland ${VERSION_TEXT}"
!define MUI_WELCOMEPAGE_TEXT "Topfland verwaltet Ihre Rezepte: Kochbücher, Suche, Import und \
Export, Ausdruck und Vorlesen.$\r$\n$\r$\nDie Installation legt das Programm in einen Ordner \
Ihres Benutzerkontos; Ihre Rezeptdatenbank entsteht beim ersten Start daneben. \
Administratorrechte braucht es dafür nicht.$\r$\n$\r$\nIst Topfland schon installiert, werden \
nur die Programmdateien ersetzt, Ihre Rezepte bleiben.$\r$\n$\r$\nKlicken Sie auf »Weiter«."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

; The files of the program; the database files are never among them.
!macro ProgramFiles action
  ${action} "$INSTDIR\topfland.exe"
  ${action} "$INSTDIR\sprech.dll"
  ${action} "$INSTDIR\haken.dll"
  ${action} "$INSTDIR\REZKONV.EXE"
  ${action} "$INSTDIR\topfland-send.exe"
  ${action} "$INSTDIR\topfland-hilfe.html"
  ; The German word table of the umlaut converter is compiled into sprech.dll.
!macroend

; The recipe database and everything the program writes beside it: the settings, the
; reorganisation's copies and the converter's temporary files.
!macro DatabaseFiles action
  ${action} "$INSTDIR\TOPFLAND.DAT"
  ${action} "$INSTDIR\TOPFLAND.IDX"
  ${action} "$INSTDIR\RUBRIK.DAT"
  ${action} "$INSTDIR\STICHW.DAT"
  ${action} "$INSTDIR\BUCH.DAT"
  ${action} "$INSTDIR\TOPFLAND.INI"
  ${action} "$INSTDIR\TOPFNEU.IDX"
  ${action} "$INSTDIR\TOPFALT.DAT"
  ${action} "$INSTDIR\TOPFALT.IDX"
  ${action} "$INSTDIR\A.DAT"
  ${action} "$INSTDIR\A.IDX"
  ${action} "$INSTDIR\MM.TMP"
  ${action} "$INSTDIR\RK_TEMP.MM"
  ${action} "$INSTDIR\RK_TEMP.RK"
!macroend

; A running Topfland holds the mutex "Topfland" and its files open: ask the user to end
; it first. Silently the setup gives up instead of leaving half-replaced files.
!macro WaitForProgramToEnd
  ${Do}
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Topfland") p .r0'
    ${If} $0 = 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Topfland läuft noch.$\r$\nBitte beenden Sie Topfland und wählen Sie dann »Wiederholen«." \
      /SD IDCANCEL IDRETRY +2
    Abort "Topfland läuft noch; es wurde nichts geändert."
  ${Loop}
!macroend

Function .onInit
  !insertmacro WaitForProgramToEnd
FunctionEnd

Section "Topfland (erforderlich)" SectionProgram
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${PROGRAM_DIR}\topfland.exe"
  File "${PROGRAM_DIR}\sprech.dll"
  File "${PROGRAM_DIR}\haken.dll"
  File "/oname=REZKONV.EXE" "${PROGRAM_DIR}\REZKONV.exe"
  File "${PROGRAM_DIR}\topfland-send.exe"
  File "${PROGRAM_DIR}\topfland-hilfe.html"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Topfland"
  CreateShortcut "$SMPROGRAMS\Topfland\Topfland.lnk" "$INSTDIR\topfland.exe" "" \
    "$INSTDIR\topfland.exe" 0
  CreateShortcut "$SMPROGRAMS\Topfland\Topfland entfernen.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "3.62"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\topfland.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section /o "Verknüpfung auf dem Desktop" SectionDesktop
  SetShellVarContext current
  CreateShortcut "$DESKTOP\Topfland.lnk" "$INSTDIR\topfland.exe" "" "$INSTDIR\topfland.exe" 0
SectionEnd

Function un.onInit
  !insertmacro WaitForProgramToEnd
FunctionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro ProgramFiles Delete
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\Topfland\Topfland.lnk"
  Delete "$SMPROGRAMS\Topfland\Topfland entfernen.lnk"
  RMDir "$SMPROGRAMS\Topfland"
  Delete "$DESKTOP\Topfland.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ; The recipes are the user's work: removed only when the user says so, never silently.
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
    "Sollen auch Ihre Rezeptdatenbank und Ihre Einstellungen in$\r$\n$INSTDIR$\r$\ngelöscht werden?$\r$\n$\r$\nWählen Sie »Nein«, um Ihre Rezepte zu behalten." \
    /SD IDNO IDYES removeDatabase
  DetailPrint "Die Rezeptdatenbank bleibt in $INSTDIR erhalten."
  Goto done
removeDatabase:
  !insertmacro DatabaseFiles Delete
done:
  ; Only an empty folder goes; whatever else the user keeps there stays.
  RMDir "$INSTDIR"
SectionEnd
