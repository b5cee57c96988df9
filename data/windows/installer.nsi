; The Windows installer: for the user who runs it, without administrator
; rights, into %LOCALAPPDATA%\Programs\kalvor-judge, with a Japanese
; Start-menu entry and an uninstall entry under HKCU. Uninstalling leaves
; nothing behind, the window's remembered folders included.
;   makensis -INPUTCHARSET UTF8 -DVERSION=x.y.z -DSTAGE=<folder> -DICON=<.ico>
;            -DOUTFILE=<setup.exe> [-DSIGN=<command>] installer.nsi
; (cmake/WindowsPackages.cmake does this). STAGE holds what the ZIP holds:
; both programs, README.txt and LICENSE.txt. SIGN, when given, is run with
; the path of the uninstaller and then of the setup, to sign each in place.
;
; It refuses, having changed nothing (silent: exit code 2), while one of the
; programs runs from the install folder, and to put an older release over a
; newer one unless it is run with /ALLOWDOWNGRADE.
; 64-bit like the programs it installs (and Unicode).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define PRODUCT "kalvor-judge"
!define PRODUCT_NAME "液状化判定ファイル変換"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Where the window keeps the folders it remembers for the user.
!define SETTINGS_KEY "Software\${PRODUCT}"
!define DOWNGRADE_SWITCH "/ALLOWDOWNGRADE"

!ifdef SIGN
  !uninstfinalize '${SIGN} "%1"' = 0
  !finalize '${SIGN} "%1"' = 0
!endif

Name "${PRODUCT_NAME}"
Caption "${PRODUCT_NAME} ${VERSION} セットアップ"
UninstallCaption "${PRODUCT_NAME} アンインストール"
; In full-width letters like the other buttons.
UninstallButtonText "アンインストール(&U)"
; No line naming the tool that made the installer.
BrandingText " "
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT_NAME}"
VIAddVersionKey /LANG=1041 "CompanyName" "the kalvor-judge developers"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright (c) 2026 the kalvor-judge developers (MIT License)"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT_NAME} セットアップ"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WordFunc.nsh"
!include "MUI2.nsh"
!include "${__FILEDIR__}/fit-text.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_CUSTOMFUNCTION_GUIINIT FitButtons
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.FitButtons

; Texts of the pages that name the program: the language file's put blanks
; around the name, where Japanese has none.
; The licence asks nothing of the user: it is shown, and Next goes on.
!define MUI_PAGE_HEADER_TEXT "ライセンス"
!define MUI_PAGE_HEADER_SUBTEXT "MIT ライセンスで配布されています。"
!define MUI_LICENSEPAGE_TEXT_TOP "[Page Down] で続きを表示します。"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "このライセンスのもとで、${PRODUCT_NAME}は自由に使えます。同意の操作は要りません。「次へ」を押して進んでください。"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!define MUI_PAGE_HEADER_SUBTEXT "インストール先のフォルダを選んでください。"
!define MUI_DIRECTORYPAGE_TEXT_TOP "${PRODUCT_NAME}を次のフォルダにインストールします。別のフォルダにするには「参照」を押して選んでください。「インストール」を押すとインストールを始めます。"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckFolderLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "セットアップが完了しました"
!define MUI_FINISHPAGE_TEXT "${PRODUCT_NAME}をこのコンピュータにインストールしました。$\r$\n$\r$\n「完了」を押すとセットアップを閉じます。"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "${PRODUCT_NAME}を起動する(&R)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartProgram
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_TEXT "${PRODUCT_NAME}のアンインストール"
!define MUI_PAGE_HEADER_SUBTEXT "このコンピュータから削除します。"
!define MUI_UNCONFIRMPAGE_TEXT_TOP "${PRODUCT_NAME}を次のフォルダからアンインストールします。「アンインストール」を押すと始めます。"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.FitUninstallFrom
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Function FitButtons
  Push "$(^InstallBtn)"
  Call FitNextButton
FunctionEnd

Function un.FitButtons
  Push "$(^UninstallBtn)"
  Call un.FitNextButton
FunctionEnd

; RUNNING_PROGRAM FOLDER OUT: OUT is the name, for the user, of a program of
; the installation in FOLDER that runs (Windows lets no one write to the file
; of a running program), or empty.
!macro RUNNING_PROGRAM folder out
  StrCpy ${out} ""
  ${If} ${FileExists} "${folder}\kalvor-judge.exe"
    ClearErrors
    FileOpen $R9 "${folder}\kalvor-judge.exe" a
    ${If} ${Errors}
      StrCpy ${out} "${PRODUCT_NAME}（kalvor-judge.exe）"
    ${Else}
      FileClose $R9
    ${EndIf}
  ${EndIf}
  ${If} ${out} == ""
  ${AndIf} ${FileExists} "${folder}\kalvor-judge-cli.exe"
    ClearErrors
    FileOpen $R9 "${folder}\kalvor-judge-cli.exe" a
    ${If} ${Errors}
      StrCpy ${out} "コマンドラインの kalvor-judge-cli.exe"
    ${Else}
      FileClose $R9
    ${EndIf}
  ${EndIf}
!macroend

; REFUSE_WHILE_RUNNING WHAT: within a section, before anything is changed:
; while a program of the installation runs, the user is asked to close it and
; try again; cancelled (or silent), the run ends with exit code 2.
!macro REFUSE_WHILE_RUNNING what
  check_running:
  !insertmacro RUNNING_PROGRAM "$INSTDIR" $R0
  ${If} $R0 != ""
    MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "$R0 が実行中のため、${what}できません。終了してから「再試行」を押してください。" /SD IDCANCEL IDRETRY check_running
    SetErrorLevel 2
    Quit
  ${EndIf}
!macroend

; Leaving the folder page: a running program is to be closed first.
Function CheckFolderLeave
  !insertmacro RUNNING_PROGRAM "$INSTDIR" $R0
  ${If} $R0 != ""
    MessageBox MB_ICONEXCLAMATION|MB_OK "$R0 が実行中です。終了してから「インストール」を押してください。"
    Abort
  ${EndIf}
FunctionEnd

; An older release is not put over a newer one unless asked for.
Function .onInit
  ReadRegStr $R1 HKCU "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $R1 != ""
    ${VersionCompare} "$R1" "${VERSION}" $R2
    ${If} $R2 == 1
      ${GetParameters} $R3
      ClearErrors
      ${GetOptions} "$R3" "${DOWNGRADE_SWITCH}" $R4
      ${If} ${Errors}
        MessageBox MB_ICONSTOP|MB_OK "新しい版 $R1 の${PRODUCT_NAME}がインストールされているため、古い版 ${VERSION} はインストールしません。$\r$\n$\r$\n古い版に戻すには、新しい版をアンインストールしてから実行するか、${DOWNGRADE_SWITCH} を付けて実行してください。" /SD IDOK
        SetErrorLevel 2
        Quit
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

Function StartProgram
  ; In the documents, where the Start-menu entry starts it too.
  SetOutPath "$DOCUMENTS"
  Exec '"$INSTDIR\kalvor-judge.exe"'
FunctionEnd

Section "Install"
  SetShellVarContext current
  ; Silent installs meet no folder page: the same check, before any file.
  !insertmacro REFUSE_WHILE_RUNNING "インストール"

  SetOutPath "$INSTDIR"
  File "${STAGE}/kalvor-judge.exe"
  File "${STAGE}/kalvor-judge-cli.exe"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A shortcut starts in the folder current when it is made: the documents.
  SetOutPath "$DOCUMENTS"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\kalvor-judge.exe" "" "$INSTDIR\kalvor-judge.exe" 0
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "the kalvor-judge developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kalvor-judge.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; What Settings → Apps shows as the size, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $R1 $R2 $R3
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $R1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro REFUSE_WHILE_RUNNING "アンインストール"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\kalvor-judge.exe"
  Delete "$INSTDIR\kalvor-judge-cli.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd
