# Removes what `make install` put in place, as listed (one absolute path a
# line, DESTDIR included) in the list that it wrote:
#   cmake -DLIST=build/installed-files.txt -P cmake/uninstall.cmake
# The package's own folder (share/doc/korvane) goes too once it is empty.
if(NOT EXISTS "${LIST}")
  message(FATAL_ERROR "no list of installed files at ${LIST}: nothing was installed from this build")
endif()
file(STRINGS "${LIST}" files)
foreach(path IN LISTS files)
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
    get_filename_component(folder "${path}" DIRECTORY)
    get_filename_component(name "${folder}" NAME)
    file(GLOB left "${folder}/*")
    if(name STREQUAL "korvane" AND NOT left)
      file(REMOVE_RECURSE "${folder}")
    endif()
  endif()
endforeach()
file(REMOVE "${LIST}")
