# SPDX-FileCopyrightText: 2026 The Quendal maintainers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Removes the files that cmake --install listed in its manifest (QUENDAL_MANIFEST), then the program's own
# directories of the installation (those named quendal, and the folders within them such as
# doc/quendal/examples/TARIF) when they are empty. Nothing outside the manifest
# is touched: the users' program directories (~/.local/share/quendal) stay as they are. A file that a
# Debian package owns (an installation into /usr over the package's files) is left to the package
# manager.
if(NOT EXISTS "${QUENDAL_MANIFEST}")
    message(FATAL_ERROR "Keine Installation gefunden: ${QUENDAL_MANIFEST} fehlt.")
endif()
find_program(QUENDAL_DPKG_QUERY dpkg-query)
file(STRINGS "${QUENDAL_MANIFEST}" files)
set(directories)
foreach(file IN LISTS files)
    set(installed "$ENV{DESTDIR}${file}")
    if(NOT IS_SYMLINK "${installed}" AND NOT EXISTS "${installed}")
        continue()
    endif()
    if(QUENDAL_DPKG_QUERY)
        execute_process(COMMAND ${QUENDAL_DPKG_QUERY} -S "${installed}"
            RESULT_VARIABLE query OUTPUT_QUIET ERROR_QUIET)
        if(query EQUAL 0)
            message(WARNING "${installed} gehört einem Debian-Paket und bleibt: entfernen Sie es mit apt.")
            continue()
        endif()
    endif()
    message(STATUS "Entferne ${installed}")
    file(REMOVE "${installed}")
    # The file's directory and those above it up to the nearest one named quendal, if there is one.
    get_filename_component(directory "${installed}" DIRECTORY)
    set(chain)
    foreach(level RANGE 3)
        list(APPEND chain "${directory}")
        get_filename_component(name "${directory}" NAME)
        if(name STREQUAL "quendal")
            list(APPEND directories ${chain})
            break()
        endif()
        get_filename_component(directory "${directory}" DIRECTORY)
    endforeach()
endforeach()
# A folder before the one that holds it.
list(REMOVE_DUPLICATES directories)
list(SORT directories)
list(REVERSE directories)
foreach(directory IN LISTS directories)
    file(GLOB left LIST_DIRECTORIES true "${directory}/*" "${directory}/.*")
    if(IS_DIRECTORY "${directory}" AND NOT left)
        file(REMOVE_RECURSE "${directory}")
    endif()
endforeach()
