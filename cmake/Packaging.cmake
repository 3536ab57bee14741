# Debian package of the desktop program: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "qem")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "QEM team <qem@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design of water-based underfloor heating combined with radiators")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Only the program and its data; test and library targets install nothing.
set(CPACK_GENERATOR "DEB")
include(CPack)
