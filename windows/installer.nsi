; The Windows installer, parvenix-<version>-win64-setup.exe, built by makensis (Debian's nsis) through
; cmake/WindowsInstaller.cmake. A setup program rather than an MSI: compressed with LZMA as one block it is
; about 8 MiB, where the only MSI compression at hand on Linux (wixl's MSZIP) makes 11.1 MiB of the same
; files. It is a 64-bit program, as Parvenix is, and installs for every user of the machine. Its pages are
; the Modern UI's: welcome, the licence, the folder, the progress and the finish, which offers to start
; Parvenix; they speak the user's language where the program does (installer-languages.nsh).
; Defined by the build: VERSION, VERSION_NUMBERS (four numbers), ICON, WIZARD_BITMAP, LICENSE (the licence
; with CR LF line ends), OUTPUT, ESTIMATED_SIZE (in KiB), and FILES and UNINSTALL_FILES (the tree's files
; to install, and to remove one by one).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include LogicLib.nsh
!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Parvenix"
!define PUBLISHER "The Parvenix developers"

Name "Parvenix ${VERSION}"
OutFile "${OUTPUT}"
InstallDir "$PROGRAMFILES64\Parvenix"
ShowInstDetails nevershow
ShowUninstDetails nevershow
; No line naming the installer's maker at the foot of each page.
BrandingText " "
; The installed files take the time they are installed at, not the build's: the same files give the same
; setup program.
SetDateSave off

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=1033 ProductName "Parvenix"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileDescription "Parvenix ${VERSION} setup"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 LegalCopyright "Copyright (c) 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
; Cancel asks before it leaves.
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\parvenix.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(RUN_PARVENIX)"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include /CHARSET=UTF8 "${__FILEDIR__}/installer-languages.nsh"

Function .onInit
    SetShellVarContext all
    ; An earlier installation is replaced where it is.
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
FunctionEnd

Section
    ; The earlier installation's own uninstaller takes away what it put there, so that no file of it stays.
    ${If} ${FileExists} "$INSTDIR\uninstall.exe"
        ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
        Delete "$INSTDIR\uninstall.exe"
    ${EndIf}
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Parvenix.lnk" "$INSTDIR\parvenix.exe" "" "$INSTDIR\parvenix.exe" 0 \
        SW_SHOWNORMAL "" "$(SHORTCUT_DESCRIPTION)"

    ; The entry in the installed programs.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Parvenix"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\parvenix.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ESTIMATED_SIZE}
SectionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

; Takes away exactly what the installation added; a folder is removed only once nothing else is in it.
Section Uninstall
    Delete "$SMPROGRAMS\Parvenix.lnk"
    !include "${UNINSTALL_FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
