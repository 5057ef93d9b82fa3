# `make package`: a .deb of the game, its tools, its assets and its desktop entry, built by CPack.
#
#   PREFIX/bin/pipework, pipework-levels, pipework-data
#   PREFIX/share/pipework/assets/...          (the game finds them from its own place; its font too)
#   PREFIX/share/pipework/screenshots/*.png   (offscreen pictures the metainfo shows)
#   PREFIX/share/applications/org.example.Pipework.desktop
#   PREFIX/share/metainfo/org.example.Pipework.metainfo.xml
#   PREFIX/share/icons/hicolor/NxN/apps/org.example.Pipework.png
set(PIPEWORK_APP_ID org.example.Pipework)

foreach(program pipework pipework-levels pipework-data)
    if(TARGET ${program})
        install(TARGETS ${program} RUNTIME DESTINATION bin COMPONENT game)
    endif()
endforeach()
install(DIRECTORY ${PIPEWORK_ROOT}/assets DESTINATION share/pipework COMPONENT game)
install(FILES ${PIPEWORK_ROOT}/docs/win.png ${PIPEWORK_ROOT}/docs/tutorial.png
        DESTINATION share/pipework/screenshots COMPONENT game)
install(FILES ${PIPEWORK_ROOT}/packaging/${PIPEWORK_APP_ID}.desktop DESTINATION share/applications COMPONENT game)
install(FILES ${PIPEWORK_ROOT}/packaging/${PIPEWORK_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT game)
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES ${PIPEWORK_ROOT}/packaging/icons/${size}x${size}/${PIPEWORK_APP_ID}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT game)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pipework)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Pipework developers <pipework@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Line puzzle: join the coloured dots and fill the board")
set(CPACK_PACKAGE_DESCRIPTION "Pairs of coloured dots sit on a square or hexagonal board; drag a line from each dot to its partner, fill the whole board and join every colour.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
find_program(PIPEWORK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PIPEWORK_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
