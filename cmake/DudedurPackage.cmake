# The Debian package (scripts/package.sh): what `cmake --install` puts under /usr, with the
# dependencies that dpkg-shlibdeps finds in the binary plus those it cannot see.
set(DUDEDUR_MAINTAINER "Ruzerod <dudedur@ruzerod.pl>"
    CACHE STRING "The package's maintainer, as Debian's Maintainer field writes it")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dudedur)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Ruzerod)
set(CPACK_PACKAGE_CONTACT ${DUDEDUR_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "printable arithmetic worksheets for primary school")
set(CPACK_PACKAGE_DESCRIPTION
    "Dudedur makes printable worksheets of arithmetic exercises (addition,
subtraction, multiplication, division) for pupils in the first classes of
primary school. Each worksheet is a PDF with the problem pages and an
answers page. The options are chosen in a window or given on the command
line (dudedur generate).
.
The program speaks Polish.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DUDEDUR_MAKER_URL}/dudedur.html")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are looked up by name through fontconfig, so no library names them: the pages are set in
# "Verdana", which resolves to DejaVu Sans (fonts-dejavu-core); the window's "Tahoma" falls back to
# DejaVu Sans Condensed, which Debian ships in fonts-dejavu-extra.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
# xdg-open hands finished worksheets and links to the desktop's programs; the translations give
# Qt's own dialog buttons in Polish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
