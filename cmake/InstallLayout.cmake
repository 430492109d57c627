# Where `cmake --install` and the .deb put the game, relative to the install prefix.
include(GNUInstallDirs)
# The programs and the host's library, in a folder of their own (the commands in bin/ lead here).
set(BRIMFROST_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/brimfrost")
# The assets and the host's jar.
set(BRIMFROST_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/brimfrost")
# The programs find the assets from their own folder, so that an install works under any prefix
# (and unpacked anywhere).
file(RELATIVE_PATH BRIMFROST_INSTALLED_ASSET_PATH "/prefix/${BRIMFROST_INSTALL_LIBDIR}"
     "/prefix/${BRIMFROST_INSTALL_DATADIR}/assets")
# The identifier of the desktop entry, the icons and the AppStream metadata.
set(BRIMFROST_APP_ID "com.vantor.brimfrost")
