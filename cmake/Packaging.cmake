# cpack -G DEB in the build folder: a Debian package of both programs, the
# manual page and the desktop files. Library dependencies are worked out from
# the binaries; the window's fonts are a dependency no binary shows.
set(CPACK_PACKAGE_NAME tessivar)
set(CPACK_PACKAGE_VENDOR "The Tessivar developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "look inside [AVF-95] video files and extract their sound")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessivar shows the header and frames of [AVF-95] video files, draws a hex dump of each frame and writes the sound track as a WAV file. tessivar-cli does the same for scripts and whole archives.")
set(CPACK_PACKAGE_CONTACT "The Tessivar developers <developers@tessivar.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine")
# tessivar-parallel spreads the work over other machines with these.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "parallel, openssh-client")
set(CPACK_STRIP_FILES TRUE)
include(CPack)
