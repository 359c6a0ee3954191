# Installs the build into a fresh prefix and runs the installed host from another folder: the
# layout is complete, the desktop entry validates, and a scripted training runs with the
# module and the archive found beside the installed program, its log in a fresh home; without
# the toolkit's SDL library a window cannot open, and says so, while headless runs go on.
# Called as: cmake -DBUILD_DIR=<build> -DWORK_DIR=<folder> -DVALIDATE=<desktop-file-validate>
#            -DSCRIPT=<host/esc.txt> -P InstalledLayout.cmake

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

foreach(path IN ITEMS lib/kolaris/kolaris lib/kolaris/kol_Gapfill.so lib/kolaris/libtoolkit.so
    lib/kolaris/libtoolkit_sdl.so lib/kolaris/kol_Gapfill.dat share/applications/kolaris.desktop
    share/icons/hicolor/scalable/apps/kolaris.svg share/doc/kolaris/copyright
    share/doc/kolaris/Apache-2.0.txt)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "the installed layout lacks ${path}")
  endif()
endforeach()
if(NOT IS_SYMLINK ${prefix}/bin/kolaris)
  message(FATAL_ERROR "bin/kolaris is not a link to the host program")
endif()
file(READ_SYMLINK ${prefix}/bin/kolaris target)
if(NOT target STREQUAL "../lib/kolaris/kolaris")
  message(FATAL_ERROR "bin/kolaris points at ${target}")
endif()

if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${prefix}/share/applications/kolaris.desktop
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "the desktop entry does not validate:\n${out}${err}")
  endif()
endif()

# From another folder, with a home that has no ~/.local/share yet.
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere ${WORK_DIR}/home)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=APPDATA --unset=XDG_DATA_HOME HOME=${WORK_DIR}/home
    ${prefix}/bin/kolaris --headless --script ${SCRIPT} --snapshot-dir ${WORK_DIR}/shots
  WORKING_DIRECTORY ${WORK_DIR}/elsewhere
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed host exited with ${status}:\n${out}\n${err}")
endif()
string(FIND "${out}" "\"UsrBreak\": 1" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed host's training did not end with the break:\n${out}")
endif()
file(GLOB logs ${WORK_DIR}/home/.local/share/Orvane/Kolaris/Log/kol_Gapfill/*.log)
if(NOT logs)
  message(FATAL_ERROR "the installed host wrote no log in the fresh home")
endif()
file(GLOB beside ${prefix}/lib/kolaris/Log ${WORK_DIR}/elsewhere/*)
if(beside)
  message(FATAL_ERROR "the installed host wrote beside itself or into the working folder: ${beside}")
endif()

# The installed toolkit opens its SDL library from beside itself: without it a window cannot
# open, which the host says plainly, while a headless training needs nothing of it.
file(REMOVE ${prefix}/lib/kolaris/libtoolkit_sdl.so)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK_DIR}/home ${prefix}/bin/kolaris
  WORKING_DIRECTORY ${WORK_DIR}/elsewhere
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${err}" "The window library cannot be loaded (${prefix}/lib/kolaris/libtoolkit_sdl.so" at)
if(NOT status EQUAL 9 OR at EQUAL -1)
  message(FATAL_ERROR "without its SDL library the installed host exited with ${status}:\n${err}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK_DIR}/home ${prefix}/bin/kolaris --headless --script ${SCRIPT}
    --snapshot-dir ${WORK_DIR}/shots
  WORKING_DIRECTORY ${WORK_DIR}/elsewhere
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "without its SDL library the installed host's headless run exited with ${status}:\n${err}")
endif()
