# Turns data/rolled_sections.csv into a C++ source with the compiled-in table.
# Run as a script: cmake -DINPUT=<csv> -DOUTPUT=<cpp> -P GenerateRolledTable.cmake
#
# Each data line is: type, designation, 14 numbers in the table's stored units
# (or 14 empty cells for a profile whose data the table does not hold), then a
# free-text note on where the values come from, which is not compiled in.
# Any line that does not fit this shape stops the build.

cmake_minimum_required(VERSION 3.25)

if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "GenerateRolledTable: INPUT and OUTPUT must be given")
endif()

file(READ "${INPUT}" content)
# Only the first sixteen cells are used; the note may hold semicolons and
# brackets, which would upset CMake's list handling, so neutralise them first.
string(REPLACE ";" " " content "${content}")
string(REPLACE "[" " " content "${content}")
string(REPLACE "]" " " content "${content}")
string(REPLACE "\r" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")

set(number_regex "^[0-9]+(\\.[0-9]+)?$")
set(body "")
set(line_number 0)
set(row_count 0)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  if(line_number EQUAL 1)
    if(NOT line MATCHES "^type,designation,h,b,tw,tf,A_cm2,mass_kg_m,Ix_cm4,Wx_cm3,Sx_cm3,ix_mm,Iy_cm4,Wy_cm3,iy_mm,r_mm,basis")
      message(FATAL_ERROR "${INPUT}:1: unexpected header: ${line}")
    endif()
    continue()
  endif()
  if(line STREQUAL "")
    continue()
  endif()
  # CMake regexes have no {n} repetition: spell the sixteen cells out.
  string(REPEAT "[^,]*," 16 sixteen_cells)
  if(NOT line MATCHES "^(${sixteen_cells})")
    message(FATAL_ERROR "${INPUT}:${line_number}: fewer than 17 cells")
  endif()
  string(REPLACE "," ";" cells "${CMAKE_MATCH_1}")
  list(GET cells 0 type)
  list(GET cells 1 designation)
  if(NOT type MATCHES "^1[1-6]$")
    message(FATAL_ERROR "${INPUT}:${line_number}: type '${type}' is not one of 11 to 16")
  endif()
  if(designation STREQUAL "" OR designation MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${INPUT}:${line_number}: bad designation '${designation}'")
  endif()
  set(numbers "")
  set(empty_cells 0)
  foreach(i RANGE 2 15)
    list(GET cells ${i} value)
    if(value STREQUAL "")
      math(EXPR empty_cells "${empty_cells} + 1")
      string(APPEND numbers "0, ")
    elseif(value MATCHES "${number_regex}")
      string(APPEND numbers "${value}, ")
    else()
      message(FATAL_ERROR "${INPUT}:${line_number}: cell ${i} '${value}' is not a number")
    endif()
  endforeach()
  if(empty_cells EQUAL 0)
    set(has_data "true")
  elseif(empty_cells EQUAL 14)
    set(has_data "false")
  else()
    message(FATAL_ERROR "${INPUT}:${line_number}: ${designation} has some but not all of its values")
  endif()
  string(REGEX REPLACE ", $" "" numbers "${numbers}")
  string(APPEND body "    {${type}, \"${designation}\", ${has_data}, {${numbers}}},\n")
  math(EXPR row_count "${row_count} + 1")
endforeach()

set(text "// Generated from data/rolled_sections.csv by cmake/GenerateRolledTable.cmake.
// Do not edit: change the table and rebuild.
#include \"materials/rolled_table.h\"

namespace qv::rolled_table {

const Entry entries[] = {
${body}};

const std::size_t entry_count = ${row_count};

}  // namespace qv::rolled_table
")

file(WRITE "${OUTPUT}" "${text}")
