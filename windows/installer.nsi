; The Windows installer, parvenix-<version>-win64-setup.exe, built by makensis (Debian's nsis) through
; cmake/WindowsInstaller.cmake. A setup program rather than an MSI: compressed with LZMA as one block it is
; about 8 MiB, where the only MSI compression at hand on Linux (wixl's MSZIP) makes 11.1 MiB of the same
; files. It is a 64-bit program, as Parvenix is, and installs for every user of the machine.
; Defined by the build: VERSION, VERSION_NUMBERS (four numbers), ICON, OUTPUT, ESTIMATED_SIZE (in KiB),
; and FILES and UNINSTALL_FILES (the tree's files to install, and to remove one by one).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include LogicLib.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Parvenix"
!define PUBLISHER "The Parvenix developers"

Name "Parvenix ${VERSION}"
OutFile "${OUTPUT}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\Parvenix"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=1033 ProductName "Parvenix"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 FileDescription "Parvenix ${VERSION} setup"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 LegalCopyright "Copyright (c) 2026 ${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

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
        SW_SHOWNORMAL "" "Set up Velmo and Sarnik LED pixel controllers"

    ; The entry in the installed programs.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Parvenix"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\parvenix.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://parvenix.example.org/"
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
