# The web build's objects are compiled by the clang emcc runs, with the flags emcc gives it
# (web/direct-compiler): each emcc call starts Python before clang, about a third of a small
# file's compile. The links stay emcc's.
foreach(lang IN ITEMS C CXX)
  string(REPLACE "CXX" "c++" kind "${lang}")
  string(TOLOWER "${kind}" kind)
  execute_process(COMMAND "${CMAKE_SOURCE_DIR}/web/direct-compiler" "${kind}"
    OUTPUT_VARIABLE compiler OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(CMAKE_${lang}_COMPILE_OBJECT "${compiler} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")
endforeach()
