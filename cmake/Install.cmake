# `cmake --install <build> --prefix P` lays the game out as a desktop expects it: the executable in P/bin,
# its data in P/share/velmora/data (found from the executable's own place, so the game runs from any
# folder), a desktop entry and the icons assetgen draws in the hicolor theme.
include(GNUInstallDirs)

set(VELMORA_ICON_SIZES 48 64 128 192 256 512)
set(VELMORA_INSTALLED_DATA ${CMAKE_INSTALL_DATADIR}/velmora/data)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VELMORA_DATA_DIR}/ DESTINATION ${VELMORA_INSTALLED_DATA}
        PATTERN ".assetgen-stamp" EXCLUDE
        PATTERN "Icons" EXCLUDE)
configure_file(${CMAKE_CURRENT_LIST_DIR}/velmora.desktop.in ${CMAKE_BINARY_DIR}/velmora.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${VELMORA_ICON_SIZES})
  install(FILES ${VELMORA_DATA_DIR}/Icons/velmora_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME velmora.png)
endforeach()

if(VELMORA_TESTS)
  # Installs this build into a fresh folder and checks what landed there.
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                   "-DICON_SIZES=${VELMORA_ICON_SIZES}"
                   -P ${CMAKE_CURRENT_LIST_DIR}/CheckInstall.cmake)
  set_tests_properties(install_layout PROPERTIES LABELS tools)
endif()
