# Installs the build into a fresh prefix and checks what the desktop needs: the game and the
# command-line tool, the pictures and sounds where the game looks for them (RESSOURCES, from its
# own folder JEU), the launcher, the document type and the metainfo named after the identifier,
# the icons, and that the media database maps *.tessorine to the document type.
# cmake -DBUILD=<build folder> -DPREFIX=<prefix> -DID=<identifier> -DMIME=<type> -DSOURCE=<sources>
#       -DJEU=<game's folder in the prefix> -DRESSOURCES=<resources' folder from the game's> -P
cmake_minimum_required(VERSION 3.25)

function(echec)
  message(FATAL_ERROR ${ARGN})
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE r OUTPUT_QUIET)
if(r)
  echec("cmake --install failed: ${r}")
endif()

set(desktop ${PREFIX}/share/applications/${ID}.desktop)
foreach(f ${JEU}/tessorine bin/tessorine-cli share/applications/${ID}.desktop
    share/mime/packages/${ID}.xml share/metainfo/${ID}.metainfo.xml
    ${JEU}/${RESSOURCES}/CanvasFond.png ${JEU}/${RESSOURCES}/Carillon.wav)
  if(NOT EXISTS ${PREFIX}/${f})
    echec("not installed: ${f}")
  endif()
endforeach()

file(STRINGS ${desktop} lignes)
foreach(attendue "Exec=tessorine %F" "MimeType=${MIME};" "Icon=${ID}" "Type=Application")
  if(NOT attendue IN_LIST lignes)
    echec("${desktop} lacks the line '${attendue}'")
  endif()
endforeach()

file(GLOB tailles LIST_DIRECTORIES true ${SOURCE}/resources/icons/hicolor/*)
foreach(dossier ${tailles})
  file(GLOB images ${dossier}/apps/*.png)
  list(LENGTH images nb)
  get_filename_component(taille ${dossier} NAME)
  if(nb EQUAL 1 AND NOT EXISTS ${PREFIX}/share/icons/hicolor/${taille}/apps/${ID}.png)
    echec("icon ${taille} not installed as ${ID}.png")
  endif()
endforeach()

find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  execute_process(COMMAND ${UPDATE_MIME} ${PREFIX}/share/mime RESULT_VARIABLE r)
  if(r)
    echec("update-mime-database refused ${ID}.xml")
  endif()
  file(READ ${PREFIX}/share/mime/globs2 globs)
  string(FIND "${globs}" "${MIME}:*.tessorine" trouve)
  if(trouve LESS 0)
    echec("*.tessorine is not mapped to ${MIME}:\n${globs}")
  endif()
endif()
