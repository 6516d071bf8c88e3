; Quenlar installer: per user, no administrator rights. makensis gets VERSION, QUELLE (the
; unpacked program folder) and AUSGABE (the installer's file name) with -D.
; 64-bit like the program, which also lets wine64 run it without 32-bit support.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"

!define PROGRAMM "Quenlar"
!define DATEITYP "Quenlar.Klassendatei"
!define DEINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenlar"

Name "${PROGRAMM} ${VERSION}"
OutFile "${AUSGABE}"
InstallDir "$LOCALAPPDATA\Programs\Quenlar"
InstallDirRegKey HKCU "Software\Quenlar" "Ordner"

!define MUI_ICON "quenlar.ico"
!define MUI_UNICON "quenlar.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quenlar.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Quenlar"
  SetOutPath "$INSTDIR"
  File /r "${QUELLE}\*.*"
  File "quenlar.ico"
  WriteUninstaller "$INSTDIR\Deinstallieren.exe"
  WriteRegStr HKCU "Software\Quenlar" "Ordner" "$INSTDIR"

  CreateShortCut "$SMPROGRAMS\Quenlar.lnk" "$INSTDIR\quenlar.exe" "" "$INSTDIR\quenlar.ico" 0

  ; Class files open with Quenlar on a double click.
  WriteRegStr HKCU "Software\Classes\.hst" "" "${DATEITYP}"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}" "" "Quenlar-Klassendatei"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}\DefaultIcon" "" "$INSTDIR\quenlar.ico,0"
  WriteRegStr HKCU "Software\Classes\${DATEITYP}\shell\open\command" "" '"$INSTDIR\quenlar.exe" "%1"'

  WriteRegStr HKCU "${DEINSTALL}" "DisplayName" "Quenlar"
  WriteRegStr HKCU "${DEINSTALL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${DEINSTALL}" "DisplayIcon" "$INSTDIR\quenlar.ico"
  WriteRegStr HKCU "${DEINSTALL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${DEINSTALL}" "UninstallString" '"$INSTDIR\Deinstallieren.exe"'
  WriteRegStr HKCU "${DEINSTALL}" "QuietUninstallString" '"$INSTDIR\Deinstallieren.exe" /S'
  WriteRegDWORD HKCU "${DEINSTALL}" "NoModify" 1
  WriteRegDWORD HKCU "${DEINSTALL}" "NoRepair" 1

  ; SHCNE_ASSOCCHANGED: Explorer shows the new icon without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Quenlar.lnk"
  ReadRegStr $0 HKCU "Software\Classes\.hst" ""
  StrCmp $0 "${DATEITYP}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.hst"
  DeleteRegKey HKCU "Software\Classes\${DATEITYP}"
  DeleteRegKey HKCU "${DEINSTALL}"
  DeleteRegKey HKCU "Software\Quenlar"
  ; The settings file beside the program stays out of the list: a teacher's settings are kept.
  RMDir /r "$INSTDIR\platforms"
  RMDir /r "$INSTDIR\styles"
  RMDir /r "$INSTDIR\imageformats"
  RMDir /r "$INSTDIR\translations"
  RMDir /r "$INSTDIR\beispiele"
  Delete "$INSTDIR\*.exe"
  Delete "$INSTDIR\*.dll"
  Delete "$INSTDIR\qt.conf"
  Delete "$INSTDIR\quenlar.ico"
  Delete "$INSTDIR\PEVU.hlp"
  Delete "$INSTDIR\testdatei.hst"
  Delete "$INSTDIR\Beispiel-Schuelerliste.txt"
  Delete "$INSTDIR\LIESMICH.txt"
  RMDir "$INSTDIR"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
