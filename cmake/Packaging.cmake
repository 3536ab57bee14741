# Debian package of the desktop program: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME "qem")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "QEM team <qem-team@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design of water-based underfloor heating combined with radiators")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "QEM designs water-based underfloor heating, alone or combined with radiators
connected in series with the floor circuits. The engineer enters a building
room by room: heat load, room temperature, floor build-up, pipe spacings and
up to four groups of circuits with their radiators. The program computes the
floor and radiator output, the downward heat flow, pipe lengths, mass flows,
pressure losses and the presetting of each circuit valve, sizes radiators
left open, checks the result against the demand, tallies radiators,
distributors and insulation classes over the building and prints a summary,
a detailed calculation, plan labels and the radiator catalogue.
.
Room heat loads can be imported from the result files of a heat-load
program. Screens, messages and reports are in German and French.
.
The package includes the batch tool qem-cli, which opens, checks, calculates
and prints projects without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found by the library scan: the window system
# plugins and Qt's own German and French texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Only the program and its data; test and library targets install nothing.
set(CPACK_GENERATOR "DEB")
include(CPack)
