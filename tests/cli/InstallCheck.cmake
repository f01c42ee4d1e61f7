# Installs the build into a fresh folder and checks that tarnwick-cli and its manual page
# arrive where an installed system looks for them, and that the installed program runs.
# Run with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()
include(GNUInstallDirs)
foreach(installed "${CMAKE_INSTALL_BINDIR}/tarnwick-cli" "${CMAKE_INSTALL_MANDIR}/man1/tarnwick-cli.1")
  if(NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}\n${output}")
  endif()
endforeach()
execute_process(COMMAND "${PREFIX}/${CMAKE_INSTALL_BINDIR}/tarnwick-cli" --version
                RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version MATCHES "^tarnwick-cli [0-9]")
  message(FATAL_ERROR "the installed tarnwick-cli does not run: ${version}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
