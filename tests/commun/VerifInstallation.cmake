# Installs the build into a fresh prefix and checks what the desktop needs: the game and the
# command-line tool, the pictures and sounds where the game looks for them (RESSOURCES, from its
# own folder JEU), the launcher, the document type and the metainfo named after the identifier,
# the icons, and that the media database maps *.tessorine to the document type.
# cmake -DBUILD=<build folder> -DPREFIX=<prefix> -DID=<identifier> -DMIME=<type> -DSOURCE=<sources>
#       -DJEU=<game's folder in the prefix> -DRESSOURCES=<resources' folder from the game's>
#       -DVERSION=<the project's version> -P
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

# One version everywhere: the package, its changelog, the newest AppStream release and the
# manual pages all say the project's (VERSION); the program's own is checked by its tests.
if(VERSION)
  set(cpack ${BUILD}/CPackConfig.cmake)
  if(EXISTS ${cpack})
    file(STRINGS ${cpack} ligne REGEX "^set\\(CPACK_PACKAGE_VERSION ")
    if(NOT ligne STREQUAL "set(CPACK_PACKAGE_VERSION \"${VERSION}\")")
      echec("the package's version is not ${VERSION}: ${ligne}")
    endif()
    file(STRINGS ${BUILD}/paquet/changelog ligne LIMIT_COUNT 1)
    if(NOT ligne MATCHES "^tessorine \\(${VERSION}\\) ")
      echec("the changelog's newest entry is not ${VERSION}: ${ligne}")
    endif()
    foreach(page en/tessorine.6 fr/tessorine.6 en/tessorine-cli.6 fr/tessorine-cli.6)
      file(STRINGS ${BUILD}/paquet/man/${page} ligne LIMIT_COUNT 1)
      string(FIND "${ligne}" "\"Tessorine ${VERSION}\"" trouve)
      if(trouve LESS 0)
        echec("the manual page ${page} does not say version ${VERSION}: ${ligne}")
      endif()
    endforeach()
  endif()
  file(READ ${PREFIX}/share/metainfo/${ID}.metainfo.xml metainfo)
  string(REGEX MATCH "<release version=\"[^\"]*\"" release "${metainfo}")
  if(NOT release STREQUAL "<release version=\"${VERSION}\"")
    echec("the newest AppStream release is not ${VERSION}: ${release}")
  endif()
endif()
