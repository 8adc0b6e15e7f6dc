# `cmake --install` lays out the programs and their data as the build folder does. The programs look for their data
# at ../share/zarn from their own folder, so these two folders keep their names.

install(TARGETS zarn zarn-server zarn-sim zarn-players zarn-bench RUNTIME DESTINATION bin)

# Fonts, pictures and sounds of the client, the server's default configuration and its web files.
install(DIRECTORY ${ZARN_SHARE_DIR}/ DESTINATION share/zarn)

install(FILES src/app/zarn.desktop DESTINATION share/applications)
install(FILES ${ZARN_SHARE_DIR}/client/images/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME zarn.png)
