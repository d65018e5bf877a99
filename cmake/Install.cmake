# Installs Brelano as a desktop program and packs it as a Debian package
# (`cpack -G DEB` in the build folder, or `make package`).
include(GNUInstallDirs)

set(BRELANO_APP_ID org.brelano.Brelano)

install(TARGETS brelano RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${BRELANO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${BRELANO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES src/app/icons/brelano.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${BRELANO_APP_ID}.svg)
foreach(size 32 48 64 128)
    install(FILES data/icons/brelano-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${BRELANO_APP_ID}.png)
endforeach()
# The sample word lists; the program looks for them beside its bin folder.
install(DIRECTORY data/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brelano)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brelano)
set(CPACK_PACKAGE_VENDOR "Brelano")
set(CPACK_PACKAGE_CONTACT "Brelano developers <${BRELANO_MAKER_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary drill: ten words, typed answers, a grade")
set(CPACK_PACKAGE_DESCRIPTION "Brelano draws ten words from two word lists (Czech and foreign), lets the\nstudent type the translations, marks each answer and grades the test on the\nCzech school scale. Tests can be timed. The interface is in Czech.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BRELANO_MAKER_WEB}")
# Shared libraries from dpkg-shlibdeps; the window-system plugins Qt loads at
# run time and a font of suitable width by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation | fonts-dejavu-core")
include(CPack)
