/*
 * Looks up the per-monitor DPI calls in user32.dll by name at run time, so that the program also
 * starts on a Windows without them; each function then falls back to an older call.
 */
#include "window-win32/dpi.h"

namespace kj::win32 {
namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using AdjustForDpiCall = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

template <class Call>
Call UserCall(const char* name) {
    const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return nullptr;
    return reinterpret_cast<Call>(reinterpret_cast<void*>(::GetProcAddress(user32, name)));
}

}  // namespace

UINT WindowDpi(HWND window) {
    if (const auto call = UserCall<GetDpiForWindowCall>("GetDpiForWindow")) {
        if (const UINT dpi = call(window); dpi != 0) return dpi;
    }
    const HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

RECT OuterRect(RECT client, DWORD style, DWORD ex_style, UINT dpi) {
    if (const auto call = UserCall<AdjustForDpiCall>("AdjustWindowRectExForDpi")) {
        // The rectangle is this function's own copy, so the call can widen it in place without
        // touching the caller's.
        if (call(&client, style, FALSE, ex_style, dpi)) return client;
    }
    ::AdjustWindowRectEx(&client, style, FALSE, ex_style);
    return client;
}

}  // namespace kj::win32
