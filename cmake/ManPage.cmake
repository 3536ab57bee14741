# Writes a compressed manual page (or the change log): cmake -DTEMPLATE=... -DOUT=...gz [-DCLI=qem-cli] -P ManPage.cmake
# With CLI, the template's @USAGE@ becomes the tool's own --help text, so the
# page and the tool never tell two stories.
if(CLI)
  execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE USAGE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLI} --help failed")
  endif()
  string(STRIP "${USAGE}" USAGE)
  string(REPLACE "\\" "\\e" USAGE "${USAGE}")
  string(REPLACE "-" "\\-" USAGE "${USAGE}")
  # A line starting with a dot or quote would be read as a request.
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" USAGE "${USAGE}")
endif()
configure_file(${TEMPLATE} ${OUT}.page @ONLY)
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND gzip -9nc ${OUT}.page OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed")
endif()
file(REMOVE ${OUT}.page)
