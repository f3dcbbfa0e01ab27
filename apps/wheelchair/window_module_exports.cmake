# cmake -DNM=nm -DMODULE=wheelchair-window.so -DOUT=prefix -P window_module_exports.cmake
# Writes PREFIX.list, a linker dynamic list of the module's dynamic symbols, and PREFIX.ld, the
# program's linker options: an --undefined for each symbol the module needs (so the linker takes
# in the program's objects that define it) and the dynamic list (so the program exports them).
# Versioned symbols belong to system libraries and are left to them.
execute_process(COMMAND ${NM} -D --format=posix ${MODULE} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} cannot read ${MODULE}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(exported "")
set(needed "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ @]+) ([A-Za-z])")
    set(name ${CMAKE_MATCH_1})
    set(kind ${CMAKE_MATCH_2})
    if(name STREQUAL "wheelchair_open_window")
      continue()
    endif()
    string(APPEND exported "  ${name};\n")
    if(kind STREQUAL "U")
      string(APPEND needed "--undefined=${name}\n")
    endif()
  endif()
endforeach()
file(WRITE ${OUT}.list.new "{\n${exported}};\n")
file(WRITE ${OUT}.ld.new "${needed}--dynamic-list=${OUT}.list\n")
# Rewritten only when they change, so an unchanged module does not relink the program.
file(COPY_FILE ${OUT}.list.new ${OUT}.list ONLY_IF_DIFFERENT)
file(COPY_FILE ${OUT}.ld.new ${OUT}.ld ONLY_IF_DIFFERENT)
