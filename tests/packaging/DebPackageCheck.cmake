# Builds the Debian package with cpack and checks what it installs and depends on, and that
# the AppStream metainfo validates. Run with -DBUILD_DIR=... -DOUT=... -DSOURCE_DIR=...
# -DPNG_MODULE=LIBDIR/tarnwick/MODULE (tarnwick-cli's PNG painter, relative to the prefix)
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND cpack -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUT}"
                WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed:\n${output}")
endif()
file(GLOB packages "${OUT}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${OUT}, found: ${packages}")
endif()
execute_process(COMMAND dpkg-deb -c ${packages} OUTPUT_VARIABLE contents RESULT_VARIABLE status)
foreach(installed "./usr/bin/tarnwick" "./usr/bin/tarnwick-cli" "./usr/share/man/man1/tarnwick-cli.1"
        "./usr/share/tarnwick/manual/index.html" "./usr/share/applications/tarnwick.desktop"
        "./usr/share/icons/hicolor/scalable/apps/tarnwick.svg" "./usr/share/mime/packages/tarnwick-area.xml"
        "./usr/share/metainfo/org.quorvane.Tarnwick.metainfo.xml" "./usr/share/tarnwick/examples/smaug/tarnwick.are"
        "./usr/${PNG_MODULE}")
  string(FIND "${contents}" " ${installed}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the package does not install ${installed}:\n${contents}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb -f ${packages} Depends OUTPUT_VARIABLE depends)
foreach(needed "libqt6gui6" "libqt6widgets6" "libqt6printsupport6" "libhunspell" "qt6-qpa-plugins" "libqt6svg6")
  string(FIND "${depends}" "${needed}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()
execute_process(COMMAND appstreamcli validate --no-net "${SOURCE_DIR}/data/org.quorvane.Tarnwick.metainfo.xml"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the metainfo does not validate:\n${output}")
endif()
file(REMOVE_RECURSE "${OUT}")
