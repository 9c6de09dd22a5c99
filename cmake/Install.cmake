# `cmake --install` lays out a game that runs from any folder: the program finds its content in ../share/quessel.
include(GNUInstallDirs)
install(TARGETS quessel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QUESSEL_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quessel)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/quessel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/quessel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
