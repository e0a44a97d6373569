# menu_entry_exec(PROGRAM OUT) sets OUT to the value of a menu entry's Exec key that runs PROGRAM, whatever
# its path holds. The format escapes in layers: in the quoted argument " ` $ and \ each take a backslash, and
# a literal % is written %%; then the value as a whole doubles every backslash and writes a tab, a line break
# or a carriage return as \t, \n or \r. Other control characters cannot be written at all.
function(menu_entry_exec program out)
  foreach(code RANGE 1 31)
    if(NOT code EQUAL 9 AND NOT code EQUAL 10 AND NOT code EQUAL 13)
      list(APPEND refused ${code})
    endif()
  endforeach()
  foreach(code ${refused} 127)
    string(ASCII ${code} character)
    string(FIND "${program}" "${character}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "A menu entry cannot name a program whose path holds control character ${code}: "
                          "choose another prefix")
    endif()
  endforeach()

  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" value "${program}")
  string(REPLACE "%" "%%" value "${value}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()
