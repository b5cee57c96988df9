# Writes the C++ tables of code page 932 from Microsoft's best-fit table of the code page.
#
#   cmake -DBEST_FIT=bestfit932.txt -DOUTPUT=cp932_tables.cpp -P cp932_tables.cmake
#
# A CMake script rather than a program, so that a cross build makes the tables with the build
# machine's CMake and needs no compiler for it.
#
# What the tables hold:
# - reading: every single byte and double-byte code of the best-fit table, except the one stand-in
#   entry of a lead byte with no characters (0x40 read as the default character), which stands
#   for "no character";
# - writing: the best-fit table's characters whose bytes read back as the same character. The
#   other entries write a look-alike (U+00A5 as 0x5C, ...): those characters are left out and so
#   become "?".
cmake_minimum_required(VERSION 3.25)

if(NOT BEST_FIT OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DBEST_FIT=<bestfit932.txt> -DOUTPUT=<file.cpp> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

file(READ "${BEST_FIT}" content)
string(REPLACE "\r" "" content "${content}")
# A double-byte section names its lead byte only in its comment; keep it before comments go.
string(REGEX REPLACE "DBCSTABLE[ \t]+([0-9]+)[ \t]*;[ \t]*LeadByte = (0x[0-9a-fA-F]+)"
       "DBCSTABLE \\1 \\2" content "${content}")
string(REGEX MATCH "CPINFO[ \t]+[0-9]+[ \t]+0x[0-9a-fA-F]+[ \t]+(0x[0-9a-fA-F]+)" cpinfo "${content}")
if(NOT cpinfo)
  message(FATAL_ERROR "${BEST_FIT}: no CPINFO line")
endif()
math(EXPR default_character "${CMAKE_MATCH_1}")
# A range of lead bytes is a line of two codes like a mapping, told apart only by its comment.
string(REGEX REPLACE "\n[^\n]*;[ \t]*Lead Byte Range" "\nLEADBYTERANGE" content "${content}")
# Comments hold raw code page bytes, brackets and semicolons, none of which may reach a list.
string(REGEX REPLACE ";[^\n]*" "" content "${content}")
string(REGEX REPLACE "[ \t]+" " " content "${content}")
string(REPLACE "\n" ";" lines "${content}")

# read_<code> is the character of a code, write_<character> the code written for it; both
# hold decimal numbers. Each section's announced count is checked against the lines read.
set(section "")
set(announced 0)
set(counted 0)
set(lead 0)
set(stand_in "")
macro(close_section)
  if(section AND NOT counted EQUAL announced)
    message(FATAL_ERROR "${BEST_FIT}: ${section} ${lead} announces ${announced} lines, has ${counted}")
  endif()
  # The single entry of a lead byte without characters reads as the default character.
  if(section STREQUAL "DBCSTABLE" AND counted EQUAL 1 AND stand_in)
    unset(read_${stand_in})
  endif()
  set(section "")
endmacro()

foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line MATCHES "^(MBTABLE|WCTABLE) ([0-9]+)$")
    close_section()
    set(section ${CMAKE_MATCH_1})
    set(announced ${CMAKE_MATCH_2})
    set(counted 0)
    set(lead 0)
  elseif(line MATCHES "^DBCSTABLE ([0-9]+) (0x[0-9a-fA-F]+)$")
    close_section()
    set(section DBCSTABLE)
    set(announced ${CMAKE_MATCH_1})
    math(EXPR lead "${CMAKE_MATCH_2}")
    set(counted 0)
    set(stand_in "")
  elseif(line MATCHES "^(DBCSRANGE|LEADBYTERANGE|ENDCODEPAGE)")
    close_section()
  elseif(section AND line MATCHES "^(0x[0-9a-fA-F]+) (0x[0-9a-fA-F]+)$")
    math(EXPR from "${CMAKE_MATCH_1}")
    math(EXPR to "${CMAKE_MATCH_2}")
    math(EXPR counted "${counted} + 1")
    if(section STREQUAL "MBTABLE")
      set(read_${from} ${to})
    elseif(section STREQUAL "DBCSTABLE")
      math(EXPR code "${lead} * 256 + ${from}")
      set(read_${code} ${to})
      if(to EQUAL default_character)
        set(stand_in ${code})
      endif()
    else()
      set(write_${from} ${to})
    endif()
  endif()
endforeach()
if(section)
  message(FATAL_ERROR "${BEST_FIT}: ends inside ${section}")
endif()

# Four hexadecimal digits, as C++.
function(hex4 value out)
  math(EXPR digits "${value}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${digits}" 2 -1 digits)
  string(LENGTH "${digits}" length)
  while(length LESS 4)
    string(PREPEND digits "0")
    math(EXPR length "${length} + 1")
  endwhile()
  set(${out} "0x${digits}" PARENT_SCOPE)
endfunction()

# Two hexadecimal digits for comments.
function(hex2 value out)
  hex4(${value} digits)
  string(SUBSTRING "${digits}" 4 2 digits)
  set(${out} "${digits}" PARENT_SCOPE)
endfunction()

# Reading: bytes 0x80 to 0xFF alone, then the double-byte codes by lead byte.
set(text "")
foreach(byte RANGE 128 255)
  math(EXPR column "${byte} % 16")
  if(column EQUAL 0)
    hex2(${byte} at)
    string(APPEND text "\n    /* ${at} */")
  endif()
  if((byte GREATER_EQUAL 129 AND byte LESS_EQUAL 159) OR (byte GREATER_EQUAL 224 AND byte LESS_EQUAL 252))
    string(APPEND text " kLeadByte,")
  elseif(DEFINED read_${byte})
    hex4(${read_${byte}} character)
    string(APPEND text " ${character},")
  else()
    string(APPEND text " 0xfffd,")
  endif()
endforeach()
set(high_bytes "${text}")

set(text "")
foreach(lead RANGE 129 252)
  if(lead GREATER 159 AND lead LESS 224)
    continue()
  endif()
  hex2(${lead} lead_digits)
  string(APPEND text "\n    {")
  foreach(trail RANGE 64 252)
    math(EXPR column "${trail} % 16")
    if(column EQUAL 0 OR trail EQUAL 64)
      hex2(${trail} at)
      string(APPEND text "\n        /* ${lead_digits}${at} */")
    endif()
    math(EXPR code "${lead} * 256 + ${trail}")
    if(DEFINED read_${code})
      hex4(${read_${code}} character)
      string(APPEND text " ${character},")
    else()
      string(APPEND text " 0xfffd,")
    endif()
  endforeach()
  string(APPEND text "\n    },")
endforeach()
set(double_bytes "${text}")

# Writing: blocks of 256 characters by the character's high byte; block 0 is empty and stands
# for every block without a character the code page holds.
set(blocks_used 1)
set(block_index "")
set(blocks "\n    {},")
foreach(high RANGE 0 255)
  math(EXPR column "${high} % 16")
  if(column EQUAL 0)
    string(APPEND block_index "\n   ")
  endif()
  set(block "")
  set(held 0)
  foreach(low RANGE 0 255)
    math(EXPR character "${high} * 256 + ${low}")
    math(EXPR column "${low} % 16")
    if(column EQUAL 0)
      hex4(${character} at)
      string(APPEND block "\n        /* ${at} */")
    endif()
    set(code "")
    if(DEFINED write_${character})
      set(code ${write_${character}})
      if(NOT DEFINED read_${code} OR NOT read_${code} EQUAL character)
        set(code "")
      endif()
    endif()
    if(code STREQUAL "")
      string(APPEND block " 0x0000,")
    else()
      hex4(${code} digits)
      string(APPEND block " ${digits},")
      set(held 1)
    endif()
  endforeach()
  if(held)
    string(APPEND blocks "\n    {${block}\n    },")
    string(APPEND block_index " ${blocks_used},")
    math(EXPR blocks_used "${blocks_used} + 1")
  else()
    string(APPEND block_index " 0,")
  endif()
endforeach()

file(WRITE "${OUTPUT}.tmp" "\
// Made by cp932_tables.cmake from Microsoft's best-fit table of code page 932: do not edit.
// clang-format off
#include \"platform/cp932_tables.h\"

namespace kj::cp932_tables {

const char16_t kHighBytes[128] = {${high_bytes}
};

const char16_t kDoubleBytes[kLeadBytes][kTrailBytes] = {${double_bytes}
};

const std::uint8_t kCodeBlocks[256] = {${block_index}
};

const std::uint16_t kCodes[][256] = {${blocks}
};

}  // namespace kj::cp932_tables
")
# Written under another name first so that an interrupted run leaves no half table behind.
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
