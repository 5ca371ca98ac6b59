# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program is built as five static libraries, one per folder, each linking only the
# layers below it:
#
#   app         start-up and the platform back ends             (Multimedia, xcb)
#   screens     the start screen and the reading screens
#   ui          window conventions, layout tables, pictures     (Widgets)
#   core        shared state, platform interfaces, rules        (Qt Core only)
#   collection  texts, catalogue and the stored files           (Qt Core only)
#
# A layer sees only its own headers and those of the layers it links: each library's
# include folder holds a link to its own source folder alone, and the folders below come
# with the libraries it links. An include of a higher folder ("screens/..." from ui/) is
# then not found, and the build stops there.

# farfelume_layer(<folder> [BELOW <library>...] [QT <component>...])
# Makes the library farfelume_<folder> from the sources its CMakeLists adds.
function(farfelume_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BELOW;QT")
  set(target farfelume_${folder})
  add_library(${target} STATIC)
  set(view ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${view})
  list(TRANSFORM arg_QT PREPEND Qt6::)
  target_link_libraries(${target} PUBLIC ${arg_BELOW} ${arg_QT})
  if(FARFELUME_INSTRUMENT)
    target_compile_options(${target} PRIVATE ${FARFELUME_INSTRUMENT})
  endif()
endfunction()
