# The Debian package of the programs (scripts/package builds it):
# brav4student_<version>_<arch>.deb, installing under /usr, its dependencies
# the shared libraries' packages and the fonts of the screens and printouts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brav4student)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Brav4Student developers <brav4student@bravantelle.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://bravantelle.org/brav4student)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "student program of the Bravantelle business simulation")
# CPack puts the summary as the first line of the description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Each period of the Bravantelle classroom business simulation, a team of
students uses this program to enter its company's corporate and business unit
decisions, have them checked against the simulation's rules and saved to the
decision file it hands to the instructor, and print a recap of them. From the
results file that the instructor returns, it prints the team's period report.
The reports can also be written to PDF or text files from the command line.
Across the periods of the team's folder it charts and ranks every company of
the industry, and writes the standings as CSV.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
