; Setup program of the scheduler: installs the program files, a shortcut that starts the program
; in the plans folder, the settings files that do not exist yet, and an uninstaller that leaves
; plans and settings alone. The build defines ZT_VERSION, ZT_VERSION_DOTTED, ZT_PUBLISHER,
; ZT_PRODUCT_TITLE, ZT_LISTS (the generated file lists), ZT_ICON and ZT_OUTFILE.
Unicode true
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh
!include Sections.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\ztsched"
!define SHORTCUT "${ZT_PRODUCT_TITLE}.lnk"

Name "${ZT_PRODUCT_TITLE} ${ZT_VERSION}"
OutFile "${ZT_OUTFILE}"
InstallDir "$PROGRAMFILES\${ZT_PRODUCT_TITLE}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
; The settings files go into the Windows folder and the entry under HKLM: for all users.
RequestExecutionLevel admin
BrandingText "${ZT_PRODUCT_TITLE} ${ZT_VERSION}"

Var PlansDir
Var ProgramLanguage ; EN, DT or FR: written into zarozev.ini only when that file is new
Var RadioEnglish
Var RadioGerman
Var RadioFrench

!define MUI_ICON "${ZT_ICON}"
!define MUI_UNICON "${ZT_ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_HEADER_TEXT "$(PlansHeader)"
!define MUI_PAGE_HEADER_SUBTEXT "$(PlansSubheader)"
!define MUI_DIRECTORYPAGE_TEXT_TOP "$(PlansText)"
!define MUI_DIRECTORYPAGE_TEXT_DESTINATION "$(PlansFolder)"
!define MUI_DIRECTORYPAGE_VARIABLE $PlansDir
!insertmacro MUI_PAGE_DIRECTORY
Page custom LanguagePage LanguagePageLeave
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\ReadMe.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"

LangString SecSdkName ${LANG_ENGLISH} "Class library for programs"
LangString SecSdkName ${LANG_GERMAN} "Klassenbibliothek für Programme"
LangString SecSdkName ${LANG_FRENCH} "Bibliothèque de classes pour les programmes"
LangString SecDesktopName ${LANG_ENGLISH} "Desktop shortcut"
LangString SecDesktopName ${LANG_GERMAN} "Verknüpfung auf dem Desktop"
LangString SecDesktopName ${LANG_FRENCH} "Raccourci sur le bureau"
LangString PlansHeader ${LANG_ENGLISH} "Plans folder"
LangString PlansHeader ${LANG_GERMAN} "Ordner der Pläne"
LangString PlansHeader ${LANG_FRENCH} "Dossier des plans"
LangString PlansSubheader ${LANG_ENGLISH} "Choose the folder in which the program reads and writes the plans."
LangString PlansSubheader ${LANG_GERMAN} "Wählen Sie den Ordner, in dem das Programm die Pläne liest und schreibt."
LangString PlansSubheader ${LANG_FRENCH} "Choisissez le dossier dans lequel le programme lit et écrit les plans."
LangString PlansText ${LANG_ENGLISH} "The shortcut starts the program in this folder (its $\"Start in$\" folder). Plans that are already there stay as they are."
LangString PlansText ${LANG_GERMAN} "Die Verknüpfung startet das Programm in diesem Ordner (Feld $\"Ausführen in$\"). Pläne, die dort schon liegen, bleiben, wie sie sind."
LangString PlansText ${LANG_FRENCH} "Le raccourci démarre le programme dans ce dossier (champ $\"Démarrer dans$\"). Les plans qui s'y trouvent déjà restent tels quels."
LangString PlansFolder ${LANG_ENGLISH} "Plans folder"
LangString PlansFolder ${LANG_GERMAN} "Ordner der Pläne"
LangString PlansFolder ${LANG_FRENCH} "Dossier des plans"
LangString LanguageHeader ${LANG_ENGLISH} "Language of the program"
LangString LanguageHeader ${LANG_GERMAN} "Sprache des Programms"
LangString LanguageHeader ${LANG_FRENCH} "Langue du programme"
LangString LanguageSubheader ${LANG_ENGLISH} "Choose the language in which the scheduler shows its texts."
LangString LanguageSubheader ${LANG_GERMAN} "Wählen Sie die Sprache, in der das Programm seine Texte zeigt."
LangString LanguageSubheader ${LANG_FRENCH} "Choisissez la langue dans laquelle le programme affiche ses textes."
LangString LanguageText ${LANG_ENGLISH} "Setup writes the language into zarozev.ini in the Windows folder."
LangString LanguageText ${LANG_GERMAN} "Das Setup schreibt die Sprache in die Datei zarozev.ini im Windows-Ordner."
LangString LanguageText ${LANG_FRENCH} "L'installation écrit la langue dans le fichier zarozev.ini du dossier Windows."
LangString BadLanguage ${LANG_ENGLISH} "Unknown language $\"$0$\": use /LANGUAGE=EN, DT or FR."
LangString BadLanguage ${LANG_GERMAN} "Unbekannte Sprache $\"$0$\": geben Sie /LANGUAGE=EN, DT oder FR an."
LangString BadLanguage ${LANG_FRENCH} "Langue inconnue $\"$0$\" : indiquez /LANGUAGE=EN, DT ou FR."
LangString BadPlans ${LANG_ENGLISH} "The plans folder $\"$0$\" is not a full path: use /PLANS=C:\Folder or /PLANS=\\Server\Share\Folder."
LangString BadPlans ${LANG_GERMAN} "Der Ordner der Pläne $\"$0$\" ist kein vollständiger Pfad: geben Sie /PLANS=C:\Ordner oder /PLANS=\\Server\Freigabe\Ordner an."
LangString BadPlans ${LANG_FRENCH} "Le dossier des plans $\"$0$\" n'est pas un chemin complet : indiquez /PLANS=C:\Dossier ou /PLANS=\\Serveur\Partage\Dossier."
LangString SettingsFailed ${LANG_ENGLISH} "The settings file $0 could not be written."
LangString SettingsFailed ${LANG_GERMAN} "Die Einstellungsdatei $0 konnte nicht geschrieben werden."
LangString SettingsFailed ${LANG_FRENCH} "Le fichier de paramètres $0 n'a pas pu être écrit."

VIProductVersion "${ZT_VERSION_DOTTED}"
VIFileVersion "${ZT_VERSION_DOTTED}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${ZT_PRODUCT_TITLE}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${ZT_PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${ZT_PRODUCT_TITLE} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${ZT_VERSION_DOTTED}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${ZT_VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "${ZT_PUBLISHER}"

Section "${ZT_PRODUCT_TITLE}" SecProgram
  SectionIn RO
  !include "${ZT_LISTS}/program-install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; An operator's settings are never overwritten: each file is written only when it is missing.
  ${IfNot} ${FileExists} "$WINDIR\zarozev.ini"
    StrCpy $0 "$WINDIR\zarozev.ini"
    ClearErrors
    CopyFiles /SILENT "$INSTDIR\settings\zarozev.ini" "$0"
    WriteINIStr "$0" "Config" "DefaultLanguage" "$ProgramLanguage"
    Call ReportSettingsError
  ${EndIf}
  ${IfNot} ${FileExists} "$WINDIR\ztalarm.ini"
    StrCpy $0 "$WINDIR\ztalarm.ini"
    ClearErrors
    CopyFiles /SILENT "$INSTDIR\settings\ztalarm.ini" "$0"
    Call ReportSettingsError
  ${EndIf}
  ${IfNot} ${FileExists} "$WINDIR\ztaconf.ini"
    StrCpy $0 "$WINDIR\ztaconf.ini"
    ClearErrors
    CopyFiles /SILENT "$INSTDIR\settings\ztaconf.ini" "$0"
    Call ReportSettingsError
  ${EndIf}

  CreateDirectory "$PlansDir"
  ; A shortcut's "Start in" is the output folder at the time it is made.
  SetOutPath "$PlansDir"
  CreateShortcut "$SMPROGRAMS\${SHORTCUT}" "$INSTDIR\ztsched.exe"
SectionEnd

Section /o "$(SecSdkName)" SecSdk
  !include "${ZT_LISTS}/sdk-install.nsh"
SectionEnd

Section /o "$(SecDesktopName)" SecDesktop
  SetOutPath "$PlansDir"
  CreateShortcut "$DESKTOP\${SHORTCUT}" "$INSTDIR\ztsched.exe"
SectionEnd

; Last, so that the size counts every component chosen.
Section "-Uninstall entry"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${ZT_PRODUCT_TITLE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${ZT_VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${ZT_PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ztsched.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  ; Read back by the next setup, which offers the same plans folder.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "PlansFolder" "$PlansDir"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; $0 names the settings file; a silent install ends with exit code 2 instead of a box.
Function ReportSettingsError
  ${If} ${Errors}
  ${OrIfNot} ${FileExists} "$0"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(SettingsFailed)" /SD IDOK
    SetErrorLevel 2
  ${EndIf}
FunctionEnd

Function .onInit
  SetShellVarContext all
  !insertmacro MUI_LANGDLL_DISPLAY

  ; A plans folder on the Windows drive, or the one a previous setup was given.
  StrCpy $0 $WINDIR 2
  StrCpy $PlansDir "$0\Quorvane\Plans"
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "PlansFolder"
  ${If} $0 != ""
    StrCpy $PlansDir $0
  ${EndIf}

  ; The program speaks the language chosen for setup unless told otherwise.
  ${Select} $LANGUAGE
    ${Case} ${LANG_GERMAN}
      StrCpy $ProgramLanguage "DT"
    ${Case} ${LANG_FRENCH}
      StrCpy $ProgramLanguage "FR"
    ${CaseElse}
      StrCpy $ProgramLanguage "EN"
  ${EndSelect}

  ; Options for roll-outs: /LANGUAGE=EN|DT|FR /PLANS=<folder> /SDK /DESKTOP (then /S, /D=).
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/LANGUAGE=" $0
  ${IfNot} ${Errors}
    ; StrCmp ignores case: "dt" is taken, and written as "DT".
    ${Select} $0
      ${Case} "EN"
        StrCpy $ProgramLanguage "EN"
      ${Case} "DT"
        StrCpy $ProgramLanguage "DT"
      ${Case} "FR"
        StrCpy $ProgramLanguage "FR"
      ${CaseElse}
        MessageBox MB_OK|MB_ICONSTOP "$(BadLanguage)" /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndSelect}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/PLANS=" $0
  ${IfNot} ${Errors}
    ; A folder relative to wherever setup happened to start would be no place for plans.
    StrCpy $1 $0 2 1
    StrCpy $2 $0 2
    ${If} $1 != ":\"
    ${AndIf} $2 != "\\"
      MessageBox MB_OK|MB_ICONSTOP "$(BadPlans)" /SD IDOK
      SetErrorLevel 2
      Quit
    ${EndIf}
    StrCpy $PlansDir $0
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/SDK" $0
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecSdk}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/DESKTOP" $0
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
FunctionEnd

; Shown only when zarozev.ini does not exist yet: an existing one keeps its language.
Function LanguagePage
  ${If} ${FileExists} "$WINDIR\zarozev.ini"
    Abort
  ${EndIf}
  !insertmacro MUI_HEADER_TEXT "$(LanguageHeader)" "$(LanguageSubheader)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 20u "$(LanguageText)"
  Pop $0
  ${NSD_CreateRadioButton} 10u 28u 80% 12u "English"
  Pop $RadioEnglish
  ${NSD_CreateRadioButton} 10u 44u 80% 12u "Deutsch"
  Pop $RadioGerman
  ${NSD_CreateRadioButton} 10u 60u 80% 12u "Français"
  Pop $RadioFrench
  ${Select} $ProgramLanguage
    ${Case} "DT"
      ${NSD_Check} $RadioGerman
    ${Case} "FR"
      ${NSD_Check} $RadioFrench
    ${CaseElse}
      ${NSD_Check} $RadioEnglish
  ${EndSelect}
  nsDialogs::Show
FunctionEnd

Function LanguagePageLeave
  StrCpy $ProgramLanguage "EN"
  ${NSD_GetState} $RadioGerman $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $ProgramLanguage "DT"
  ${EndIf}
  ${NSD_GetState} $RadioFrench $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $ProgramLanguage "FR"
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext all
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; Removes exactly what setup installed, then the folders left empty; the plans folder and the
; settings files in the Windows folder stay.
Section "Uninstall"
  !include "${ZT_LISTS}/program-uninstall.nsh"
  !include "${ZT_LISTS}/sdk-uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${SHORTCUT}"
  Delete "$DESKTOP\${SHORTCUT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
