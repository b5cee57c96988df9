; Controls of the installer's pages made as wide as their Japanese texts.
; The pages' layout is fixed in dialog units for the European texts it was
; drawn for; 「インストール(I)」 on the Install button and 「アンインストール元:」
; beside the uninstaller's folder are wider than their controls in many
; Japanese fonts (a monospaced one above all) and were cut off. Each is
; measured in its own font and its control widened, its neighbours moved.
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define /ifndef SWP_NOZORDER_NOACTIVATE 0x14

; Both the installer and the uninstaller need the functions; NSIS keeps the
; uninstaller's apart by the "un." prefix.
!macro FIT_TEXT_FUNCTIONS prefix
  ; Stack: text, window (pushed in that order) → the text's width in pixels
  ; in the window's font.
  Function ${prefix}TextWidth
    Exch $0
    Exch
    Exch $1
    Push $2
    Push $3
    Push $4
    Push $5
    System::Call "user32::GetDC(p r0) p.r2"
    SendMessage $0 ${WM_GETFONT} 0 0 $3
    System::Call "gdi32::SelectObject(p r2, p r3) p.r3"
    StrLen $4 $1
    System::Call "*(i 0, i 0) p.r5"
    System::Call "gdi32::GetTextExtentPoint32W(p r2, w r1, i r4, p r5)"
    System::Call "*$5(i .r4)"
    System::Free $5
    System::Call "gdi32::SelectObject(p r2, p r3)"
    System::Call "user32::ReleaseDC(p r0, p r2)"
    StrCpy $0 $4
    Pop $5
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
  FunctionEnd

  ; $R0 = window → $R1, $R2, $R3, $R4: its left, top, width and height in
  ; its parent's client area.
  Function ${prefix}ControlRect
    Push $R5
    Push $R6
    System::Call "*(i 0, i 0, i 0, i 0) p.R5"
    System::Call "user32::GetWindowRect(p R0, p R5)"
    System::Call "user32::GetParent(p R0) p.R6"
    System::Call "user32::MapWindowPoints(p 0, p R6, p R5, i 2)"
    System::Call "*$R5(i .R1, i .R2, i .R3, i .R4)"
    System::Free $R5
    IntOp $R3 $R3 - $R1
    IntOp $R4 $R4 - $R2
    Pop $R6
    Pop $R5
  FunctionEnd

  ; Stack: text → the Next button (which shows that text on one of the
  ; pages) widened to the left to hold it, the Back button moved with it.
  Function ${prefix}FitNextButton
    Exch $0
    Push $1
    Push $R0
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    GetDlgItem $R0 $HWNDPARENT 1
    Push $0
    Push $R0
    Call ${prefix}TextWidth
    Pop $1
    Call ${prefix}ControlRect
    ; Room on both sides as wide as the button is high, as the layout has.
    IntOp $1 $1 + $R4
    ${If} $1 > $R3
      IntOp $1 $1 - $R3
      IntOp $R1 $R1 - $1
      IntOp $R3 $R3 + $1
      System::Call "user32::SetWindowPos(p R0, p 0, i R1, i R2, i R3, i R4, i ${SWP_NOZORDER_NOACTIVATE})"
      GetDlgItem $R0 $HWNDPARENT 3
      Call ${prefix}ControlRect
      IntOp $R1 $R1 - $1
      System::Call "user32::SetWindowPos(p R0, p 0, i R1, i R2, i R3, i R4, i ${SWP_NOZORDER_NOACTIVATE})"
    ${EndIf}
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
    Pop $1
    Pop $0
  FunctionEnd
!macroend
!insertmacro FIT_TEXT_FUNCTIONS ""
!insertmacro FIT_TEXT_FUNCTIONS "un."

; The uninstaller's confirmation page: the label before the folder widened to
; its text, the folder's box starting after it.
Function un.FitUninstallFrom
  Push $0
  Push $1
  Push $2
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  FindWindow $2 "#32770" "" $HWNDPARENT
  GetDlgItem $R0 $2 1029
  System::Call "user32::GetWindowTextW(p R0, w .r0, i ${NSIS_MAX_STRLEN})"
  Push $0
  Push $R0
  Call un.TextWidth
  Pop $1
  Call un.ControlRect
  IntOp $1 $1 + 4
  ${If} $1 > $R3
    IntOp $1 $1 - $R3
    IntOp $R3 $R3 + $1
    System::Call "user32::SetWindowPos(p R0, p 0, i R1, i R2, i R3, i R4, i ${SWP_NOZORDER_NOACTIVATE})"
    GetDlgItem $R0 $2 1000
    Call un.ControlRect
    IntOp $R1 $R1 + $1
    IntOp $R3 $R3 - $1
    System::Call "user32::SetWindowPos(p R0, p 0, i R1, i R2, i R3, i R4, i ${SWP_NOZORDER_NOACTIVATE})"
  ${EndIf}
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
