# The Debian package: cmake --build build --target package makes tessorine_<version>_amd64.deb.
# What it holds comes from the install rules (the game, the tool, the desktop pieces); this file
# adds what a Debian package owes its users (manual pages, completion, copyright, changelog)
# and CPack's settings. tools/verifie-paquet.sh builds it, judges it and installs it.
include(GNUInstallDirs)

# The day PROJECT_VERSION was published; its entries in changelog.in and in the metainfo carry
# the same date.
set(TESSORINE_DATE_VERSION 2026-12-14)
set(TESSORINE_FICHIER_LICENCE "" CACHE FILEPATH
  "The licence's text for the package's copyright file (by default paquet/<licence>.txt)")
set(paquet_licence ${TESSORINE_FICHIER_LICENCE})
if(NOT paquet_licence)
  set(paquet_licence ${CMAKE_CURRENT_LIST_DIR}/${TESSORINE_LICENCE}.txt)
endif()
if(NOT EXISTS ${paquet_licence})
  message(FATAL_ERROR "No text for the licence ${TESSORINE_LICENCE}: set TESSORINE_FICHIER_LICENCE")
endif()

set(CPACK_PACKAGE_NAME tessorine)
set(CPACK_PACKAGE_VENDOR Tessorine)
set(CPACK_PACKAGE_CONTACT "Tessorine <${TESSORINE_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(paquet_genere ${CMAKE_CURRENT_BINARY_DIR}/paquet)
set(paquet_doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})

# Manual pages and the changelog are installed compressed, without name nor time stamp (-n), so
# that two builds of the same sources give the same package.
find_program(TESSORINE_GZIP gzip REQUIRED)
set(paquet_gz)
function(paquet_compresse source destination)
  get_filename_component(nom ${source} NAME)
  add_custom_command(OUTPUT ${source}.gz
    COMMAND ${TESSORINE_GZIP} -9nkf ${source}
    DEPENDS ${source}
    COMMENT "Compression de ${nom}")
  install(FILES ${source}.gz DESTINATION ${destination})
  set(paquet_gz ${paquet_gz} ${source}.gz PARENT_SCOPE)
endfunction()

foreach(langue en fr)
  set(pages ${CMAKE_CURRENT_LIST_DIR}/man)
  set(dossier_man ${CMAKE_INSTALL_MANDIR}/man6)
  if(NOT langue STREQUAL en)
    set(pages ${pages}/${langue})
    set(dossier_man ${CMAKE_INSTALL_MANDIR}/${langue}/man6)
  endif()
  foreach(page tessorine tessorine-cli)
    configure_file(${pages}/${page}.6.in ${paquet_genere}/man/${langue}/${page}.6 @ONLY)
    paquet_compresse(${paquet_genere}/man/${langue}/${page}.6 ${dossier_man})
  endforeach()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${paquet_genere}/changelog @ONLY)
paquet_compresse(${paquet_genere}/changelog ${paquet_doc})
add_custom_target(paquet_compresses ALL DEPENDS ${paquet_gz})

# The copyright file in Debian's machine-readable format: a licence's text is indented by one
# space and its empty lines are a lone dot.
file(READ ${paquet_licence} paquet_texte_licence)
string(STRIP "${paquet_texte_licence}" paquet_texte_licence)
string(REGEX REPLACE "\n\n" "\n.\n" paquet_texte_licence "${paquet_texte_licence}")
string(REPLACE "\n" "\n " paquet_texte_licence " ${paquet_texte_licence}")
string(SUBSTRING ${TESSORINE_DATE_VERSION} 0 4 paquet_annees)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${paquet_genere}/copyright @ONLY)
install(FILES ${paquet_genere}/copyright DESTINATION ${paquet_doc})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/tessorine-cli.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tessorine-cli)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-path puzzle with star moves and knight's jumps")
set(CPACK_PACKAGE_DESCRIPTION "\
Tessorine is a puzzle for one player: fill a 10x10 board with the numbers
1 to 100 (or a 6x6 board with 1 to 36), each number one move away from the
previous one, by star moves or by a chess knight's jumps.

Three levels of hints color the cells where the next number may go; a
search finds a solution from a position, or counts every solution from an
empty board. The command-line tool tessorine-cli counts, solves and checks
saved games.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TESSORINE_SITE_WEB})
# The libraries the programs link, and so Qt's platform and sound plug-ins, which those
# libraries' packages carry, come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons and dialogs) are loaded at run time from Qt's translations
# folder, which no linked library reveals to dpkg-shlibdeps; without them those stay in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
# Without it the package's folders keep the build machine's umask; Debian wants 0755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
