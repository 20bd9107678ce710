# The game as a desktop installs it: the program, its assets, a desktop entry,
# icons in every size the icon theme looks for, and AppStream metainfo.

set(VESKELIN_APP_ID "org.veskelin.Veskelin")
set(VESKELIN_RELEASE_DATE "2026-12-25")
set(VESKELIN_ICON_SIZES 16 32 48 64 128 256)
set(VESKELIN_ICON_ART "${CMAKE_CURRENT_SOURCE_DIR}/assets/sprites/icon.json")

# The icons are drawn from the game's own pixel-art icon at build time.
add_executable(veskelin_icon_png src/tools/icon_png.cpp)
target_compile_options(veskelin_icon_png PRIVATE ${VESKELIN_WARNINGS})
target_link_libraries(veskelin_icon_png PRIVATE veskelin_platform)
set(VESKELIN_ICONS)
foreach(size ${VESKELIN_ICON_SIZES})
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps")
  set(icon "${folder}/${VESKELIN_APP_ID}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND veskelin_icon_png "${VESKELIN_ICON_ART}" appIcon ${size} "${icon}"
    DEPENDS veskelin_icon_png "${VESKELIN_ICON_ART}"
    COMMENT "Drawing the ${size} px icon")
  list(APPEND VESKELIN_ICONS "${icon}")
endforeach()
add_custom_target(veskelin_icons ALL DEPENDS ${VESKELIN_ICONS})

# The metainfo's screenshots, taken by the headless runner from a fresh data folder.
set(VESKELIN_SHOTS "${CMAKE_CURRENT_BINARY_DIR}/screenshots")
file(READ desktop/screenshots.txt VESKELIN_SHOT_SCRIPT)
string(REPLACE "OUT" "${VESKELIN_SHOTS}" VESKELIN_SHOT_SCRIPT "${VESKELIN_SHOT_SCRIPT}")
file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/screenshots.txt" CONTENT "${VESKELIN_SHOT_SCRIPT}")
file(GLOB_RECURSE VESKELIN_ASSET_FILES CONFIGURE_DEPENDS assets/*)
add_custom_command(OUTPUT "${VESKELIN_SHOTS}/title.png" "${VESKELIN_SHOTS}/run.png"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${VESKELIN_SHOTS}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${VESKELIN_SHOTS}"
  COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:veskelin> --headless --data-dir "${VESKELIN_SHOTS}/data"
          --script "${CMAKE_CURRENT_BINARY_DIR}/screenshots.txt"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${VESKELIN_SHOTS}/data"
  DEPENDS veskelin desktop/screenshots.txt ${VESKELIN_ASSET_FILES}
  COMMENT "Taking the metainfo's screenshots")
add_custom_target(veskelin_screenshots ALL DEPENDS "${VESKELIN_SHOTS}/title.png" "${VESKELIN_SHOTS}/run.png")

configure_file(desktop/veskelin.desktop.in "${CMAKE_CURRENT_BINARY_DIR}/${VESKELIN_APP_ID}.desktop" @ONLY)
configure_file(desktop/veskelin.metainfo.xml.in "${CMAKE_CURRENT_BINARY_DIR}/${VESKELIN_APP_ID}.metainfo.xml" @ONLY)

install(TARGETS veskelin RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY assets/ DESTINATION "${CMAKE_INSTALL_DATADIR}/veskelin")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${VESKELIN_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${VESKELIN_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size ${VESKELIN_ICON_SIZES})
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/${VESKELIN_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
