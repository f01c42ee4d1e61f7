# Installs the build into a fresh folder and checks that tarnwick-cli, its manual page and its
# PNG module arrive where an installed system looks for them, that the installed program runs
# without linking Qt, and that it finds its module to draw a PNG map.
# Run with -DBUILD_DIR=... -DPREFIX=... -DPNG_MODULE=LIBDIR/tarnwick/MODULE
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
include(GNUInstallDirs)
set(cli "${PREFIX}/${CMAKE_INSTALL_BINDIR}/tarnwick-cli")
foreach(installed "${CMAKE_INSTALL_BINDIR}/tarnwick-cli" "${CMAKE_INSTALL_MANDIR}/man1/tarnwick-cli.1" "${PNG_MODULE}")
  if(NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}\n${output}")
  endif()
endforeach()
execute_process(COMMAND "${cli}" --version RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version MATCHES "^tarnwick-cli [0-9]")
  message(FATAL_ERROR "the installed tarnwick-cli does not run: ${version}")
endif()
# Qt is the module's alone: the program itself must start without it.
execute_process(COMMAND readelf -d "${cli}" RESULT_VARIABLE status OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic)
if(NOT status EQUAL 0 OR dynamic MATCHES "\\[libQt")
  message(FATAL_ERROR "tarnwick-cli links Qt, or readelf failed:\n${dynamic}")
endif()
# The installed program finds the installed module (the build tree is not beside it).
set(png "${PREFIX}/map.png")
execute_process(COMMAND "${cli}" map "${PREFIX}/${CMAKE_INSTALL_DATADIR}/tarnwick/examples/smaug/tarnwick.are" "${png}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT EXISTS "${png}")
  message(FATAL_ERROR "the installed tarnwick-cli does not write a PNG map:\n${output}")
endif()
file(READ "${png}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the installed tarnwick-cli's map is no PNG: it starts ${signature}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
