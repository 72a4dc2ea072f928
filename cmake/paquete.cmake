# The Debian packages: cpack -G DEB in a build folder makes
# cifrabel_<version>_<arch>.deb, the trainer for the pupils' machines, and
# cifrabel-servicio_<version>_<arch>.deb, the school's results service, so
# that a pupil's machine carries no server (scripts/paquete.sh does it all).
set(CPACK_PACKAGE_NAME cifrabel)
set(CPACK_PACKAGE_VENDOR "Cifrabel developers")
set(CPACK_PACKAGE_CONTACT "Cifrabel developers <desarrollo@cifrabel.org>")
# Each package's description starts with its own one-line summary (no
# package-wide summary, which cpack would put before both).
set(CPACK_DEBIAN_CIFRABEL_DESCRIPTION
    "trainer for reading numbers written in words
Cifrabel writes a random number in Spanish (long scale) or English (short
scale) words, and the pupil types the same number in figures. It judges,
times and counts the answers, offers fourteen orders of magnitude and an
economy game, and mails a report of the results at the end of a session.
.
The package also holds cifrabel-letras, which writes numbers given in
figures out in words from the command line.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cifrabel servicio)
set(CPACK_DEBIAN_CIFRABEL_PACKAGE_NAME cifrabel)
set(CPACK_DEBIAN_SERVICIO_PACKAGE_NAME cifrabel-servicio)
set(CPACK_DEBIAN_SERVICIO_PACKAGE_SECTION net)
# Qt SQL's drivers are plugins loaded by name: SQLite always, PostgreSQL for
# a district's shared database.
set(CPACK_DEBIAN_SERVICIO_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_SERVICIO_PACKAGE_RECOMMENDS "libqt6sql6-psql")
set(CPACK_DEBIAN_SERVICIO_DESCRIPTION
    "results service for the Cifrabel trainer
cifrabel-servicio receives the results that Cifrabel windows upload at the
end of each session and serves the pupils' results pages, the table of
positions by school and course, and the teachers' view behind a sign-in,
with its results in SQLite or PostgreSQL.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program needs at run time that no library pulls in: the free fonts
# that stand in for the design's (shell/fuentes_diseno.cpp), the trusted roots
# that mail checks the server against, and Qt's platform plugins (X11 and
# offscreen come with libqt6gui6, which the libraries pull in; Wayland is
# recommended), and Qt SQL's SQLite driver, a plugin the answer history
# loads by name. The system's voice for the listening mode is recommended:
# without it "Escuchar" says why and stays off. Qt's translations give the
# file dialog of "Exportar CSV…" its Spanish columns and tooltips.
set(CPACK_DEBIAN_CIFRABEL_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-dejavu-extra, fonts-lato, ca-certificates, qt6-qpa-plugins, libqt6sql6-sqlite")
set(CPACK_DEBIAN_CIFRABEL_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng, qt6-translations-l10n")
include(CPack)
