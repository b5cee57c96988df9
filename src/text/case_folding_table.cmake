# Writes the simple case folding of the Basic Multilingual Plane from Unicode's CaseFolding.txt
# (Debian's unicode-data package holds it in /usr/share/unicode), for case_folding.cpp:
#
#   cmake -DCASE_FOLDING=/usr/share/unicode/CaseFolding.txt \
#         -DOUTPUT=src/text/case_folding_table.inc -P src/text/case_folding_table.cmake
#
# Run it when the Unicode version moves on; the test against ICU tells when it has.
cmake_minimum_required(VERSION 3.25)

if(NOT CASE_FOLDING OR NOT OUTPUT)
  message(FATAL_ERROR "usage: cmake -DCASE_FOLDING=<CaseFolding.txt> -DOUTPUT=<file.inc> -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()

file(STRINGS "${CASE_FOLDING}" version LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# *" "" version "${version}")
# Common (C) and simple (S) mappings give one character for one; full (F) and Turkic (T) ones
# are left out. Codes of four digits are the Basic Multilingual Plane.
file(STRINGS "${CASE_FOLDING}" lines ENCODING UTF-8
     REGEX "^[0-9A-F][0-9A-F][0-9A-F][0-9A-F]; [CS]; [0-9A-F]+;")

set(text "")
set(column 0)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([0-9A-F]+); [CS]; ([0-9A-F]+);" pair "${line}")
  if(column EQUAL 0)
    string(APPEND text "\n    ")
  else()
    string(APPEND text " ")
  endif()
  string(APPEND text "{0x${CMAKE_MATCH_1}, 0x${CMAKE_MATCH_2}},")
  math(EXPR column "(${column} + 1) % 5")
endforeach()
list(LENGTH lines count)

file(WRITE "${OUTPUT}" "\
// Made by case_folding_table.cmake from ${version}: do not edit.
// ${count} characters with their simple case folding, in order.
// clang-format off${text}
// clang-format on
")
