# `cmake --install` puts the two programs, the desktop files and the guide in
# place; `cpack` (make package) wraps the same tree as a Debian package whose
# dependencies dpkg-shlibdeps reads from the programs themselves.
include(GNUInstallDirs)

set(kyps_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/kypselida")
install(FILES README.md DESTINATION ${kyps_doc_dir})
install(FILES docs/ARCHITECTURE.md docs/PERFORMANCE.md DESTINATION ${kyps_doc_dir})
file(GLOB kyps_screenshots CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/*.png")
install(FILES ${kyps_screenshots} DESTINATION ${kyps_doc_dir})
string(TIMESTAMP KYPS_YEAR "%Y" UTC)
configure_file(cmake/copyright.in copyright @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/copyright" DESTINATION ${kyps_doc_dir})

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kypselida")
set(CPACK_PACKAGE_VENDOR "Kypselida")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning environment for the Greek school pseudo-language")
set(CPACK_PACKAGE_DESCRIPTION
    "Kypselida is a desktop learning environment for ΓΛΩΣΣΑ, the pseudo-language in\n"
    "which Greek secondary-school pupils write their first algorithms. It checks\n"
    "a program and explains the first error in Greek, runs it at a chosen speed or\n"
    "line by line while showing every variable, and draws its flowchart. The\n"
    "command-line tool kypselida checks and runs programs for teachers and scripts.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Kypselida")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plug-ins are loaded at run time, so no linked library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
