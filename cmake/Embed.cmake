# SPDX-FileCopyrightText: 2026 The Farfelume team
#
# SPDX-License-Identifier: GPL-3.0-or-later

# farfelume_embed(LIBRARY SYMBOL FILE TARGET_NAME)
# Links the bytes of FILE, as they are, into LIBRARY as the constant array SYMBOL,
# which ends where SYMBOL_end starts; the program reads them in place, without copying or
# unpacking them. The array starts at a multiple of 64 bytes. FILE is made at build time by
# a custom command of the calling folder, which TARGET_NAME (a target made here) runs first.
function(farfelume_embed library symbol file target_name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT [=[
// Made by cmake/Embed.cmake: the bytes of @file@, linked in as they are.
asm(".section .rodata.@symbol@, \"a\", %progbits\n"
    ".balign 64\n"
    ".globl @symbol@\n"
    ".hidden @symbol@\n"
    "@symbol@:\n"
    ".incbin \"@file@\"\n"
    ".globl @symbol@_end\n"
    ".hidden @symbol@_end\n"
    "@symbol@_end:\n"
    ".previous\n");
]=] @ONLY)
  add_custom_target(${target_name} DEPENDS ${file})
  add_dependencies(${library} ${target_name})
  target_sources(${library} PRIVATE ${source})
  # The object is made again whenever the file changes.
  set_source_files_properties(${source} TARGET_DIRECTORY ${library} PROPERTIES OBJECT_DEPENDS ${file})
endfunction()

# farfelume_embed_prepared(LIBRARY SYMBOL KIND FILE...)
# Makes the block of KIND ("texts" or "pictures") from FILE... with farfelume-prepare at
# build time, and links it into LIBRARY as SYMBOL (farfelume_embed).
function(farfelume_embed_prepared library symbol kind)
  set(block ${CMAKE_CURRENT_BINARY_DIR}/${kind}.bin)
  add_custom_command(OUTPUT ${block}
    COMMAND farfelume_prepare ${kind} ${block} ${ARGN}
    DEPENDS farfelume_prepare ${ARGN}
    COMMENT "Making the block of ${kind} (${symbol})")
  farfelume_embed(${library} ${symbol} ${block} ${symbol}_block)
endfunction()
