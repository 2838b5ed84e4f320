# The program's place on the desktop: the launcher, the saved-game document type and the icons,
# all named after the one reverse-domain identifier, plus the pictures and sounds it loads.
include(GNUInstallDirs)

# Debian puts games in /usr/games; a plain "bin" suits a prefix of one's own.
set(TESSORINE_DOSSIER_JEU games CACHE STRING
  "Where the game is installed, relative to the prefix (the command-line tool goes to bin)")

set(TESSORINE_EXECUTABLE tessorine)
set(bureau_desktop ${CMAKE_CURRENT_BINARY_DIR}/${TESSORINE_IDENTIFIANT}.desktop)
set(bureau_mime ${CMAKE_CURRENT_BINARY_DIR}/${TESSORINE_IDENTIFIANT}.xml)
set(bureau_metainfo ${CMAKE_CURRENT_BINARY_DIR}/${TESSORINE_IDENTIFIANT}.metainfo.xml)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Tessorine.desktop.in ${bureau_desktop} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Tessorine-mime.xml.in ${bureau_mime} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Tessorine.metainfo.xml.in ${bureau_metainfo} @ONLY)
install(FILES ${bureau_desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${bureau_mime} DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${bureau_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons come as resources/icons/hicolor/<size>/apps/<name>.png. The launcher and the
# document type ask for the identifier's name, so a size's only picture is installed under it.
file(GLOB bureau_tailles LIST_DIRECTORIES true CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/icons/hicolor/*)
foreach(dossier ${bureau_tailles})
  if(NOT IS_DIRECTORY ${dossier})
    continue()
  endif()
  get_filename_component(taille ${dossier} NAME)
  file(GLOB images CONFIGURE_DEPENDS ${dossier}/apps/*.png)
  list(LENGTH images nb)
  if(nb EQUAL 1)
    install(FILES ${images} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}/apps
      RENAME ${TESSORINE_IDENTIFIANT}.png)
  elseif(nb GREATER 1)
    install(FILES ${images} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}/apps)
  endif()
endforeach()

# Pictures and sounds, found by the program from its own folder (see Sons::DossierRessources).
set(TESSORINE_DOSSIER_RESSOURCES ${CMAKE_INSTALL_DATADIR}/tessorine/resources)
# Both folders are relative to the prefix, so the path between them holds under any prefix,
# the package's /usr included (/usr/games/../share/tessorine/resources).
file(RELATIVE_PATH ressources_installees
  ${CMAKE_INSTALL_PREFIX}/${TESSORINE_DOSSIER_JEU} ${CMAKE_INSTALL_PREFIX}/${TESSORINE_DOSSIER_RESSOURCES})
# Read by the shared pieces (commun/), a folder beside this one.
set(TESSORINE_RESSOURCES_INSTALLEES ${ressources_installees} CACHE INTERNAL
  "The installed resources' folder, relative to the program's")
file(GLOB bureau_ressources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/resources/*.png ${PROJECT_SOURCE_DIR}/resources/*.wav)
install(FILES ${bureau_ressources} DESTINATION ${TESSORINE_DOSSIER_RESSOURCES})

# The executable is defined elsewhere, possibly after this directory: its rule is written once
# every directory has been read.
# (The call runs in the top directory, where this directory's variables are not seen.)
function(tessorine_installe_executable dossier)
  if(TARGET tessorine)
    install(TARGETS tessorine RUNTIME DESTINATION ${dossier})
  else()
    message(WARNING "No target tessorine: the game itself is not installed")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tessorine_installe_executable
  ${TESSORINE_DOSSIER_JEU})
