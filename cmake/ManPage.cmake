# Script (cmake -P): a manual page from Markdown, compressed as Debian wants it.
#   -D PAGE=name -D SECTION=1 -D VERSION=3.01 -D OUT=file.gz -D LOWDOWN=... -D GZIP=...
#   -D SOURCES="a.md|b.md" -D SKIP_TITLE_OF=b.md
# The sources are joined in order; SKIP_TITLE_OF loses its first line (a
# document title that the NAME section of the page replaces).
set(markdown "")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
foreach(source IN LISTS SOURCES)
  file(READ ${source} text)
  if(source STREQUAL SKIP_TITLE_OF)
    string(FIND "${text}" "\n" end)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" ${end} -1 text)
  endif()
  string(APPEND markdown "${text}\n")
endforeach()
get_filename_component(dir ${OUT} DIRECTORY)
set(joined ${dir}/${PAGE}.${SECTION}.md)
set(page ${dir}/${PAGE}.${SECTION})
file(WRITE ${joined} "${markdown}")
execute_process(
  COMMAND ${LOWDOWN} -s -tman -M title=${PAGE} -M section=${SECTION} -M "source=Kestrane ${VERSION}"
          -M "date=${DATE}" -o ${page} ${joined}
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GZIP} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
