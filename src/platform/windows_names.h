#pragma once

// The rules Windows puts on the names of files and folders, the same on
// every system: on Windows they are the system's own (IsReservedName); a run
// elsewhere whose files are to be copied to Windows checks them itself.

#include <string_view>

namespace kj {

// A name Windows keeps for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1
// to LPT9, in any case, with any extension: "con.txt", "NUL .dat") or one it
// would cut (ending in a dot or a blank). "." and ".." are neither.
bool WindowsReservesName(std::u16string_view name);

// A name holding a character no Windows name takes: < > : " / \ | ? * or a
// control character.
bool WindowsForbidsCharacters(std::u16string_view name);

}  // namespace kj
