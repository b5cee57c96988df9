#pragma once

// Windows' API for the window: the shell's drops and the common controls
// need <windows.h> included before them, an order include sorting would undo.

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
// clang-format on
