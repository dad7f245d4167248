# cmake --install legt alles an, was Menü, Softwarezentrum und Paket brauchen, und das
# installierte Programm läuft von dort (ohne den Bauordner).
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BAU}" --prefix "${ZIEL}"
                OUTPUT_QUIET RESULT_VARIABLE ERGEBNIS)
if(NOT ERGEBNIS EQUAL 0)
  message(FATAL_ERROR "cmake --install ist gescheitert (${ERGEBNIS})")
endif()
set(ERWARTET
    bin/graphen
    share/applications/${KENNUNG}.desktop
    share/metainfo/${KENNUNG}.metainfo.xml
    share/icons/hicolor/scalable/apps/${KENNUNG}.svg
    share/doc/graphen/copyright
    share/doc/graphen/changelog.Debian.gz
    share/man/man1/graphen.1.gz
    share/man/de/man1/graphen.1.gz
    share/doc/graphen/LICENSE)
foreach(GROESSE IN LISTS GROESSEN)
  list(APPEND ERWARTET share/icons/hicolor/${GROESSE}x${GROESSE}/apps/${KENNUNG}.png)
endforeach()
foreach(DATEI IN LISTS ERWARTET)
  if(NOT EXISTS "${ZIEL}/${DATEI}")
    message(FATAL_ERROR "Nicht installiert: ${DATEI}")
  endif()
endforeach()
# Der Menüeintrag startet, was installiert ist, mit der Datei als Argument.
file(STRINGS "${ZIEL}/share/applications/${KENNUNG}.desktop" EXEC REGEX "^Exec=")
if(NOT EXEC STREQUAL "Exec=graphen %f")
  message(FATAL_ERROR "Unerwartete Exec-Zeile: ${EXEC}")
endif()
execute_process(COMMAND "${ZIEL}/bin/graphen" --version OUTPUT_VARIABLE AUSGABE
                RESULT_VARIABLE ERGEBNIS)
if(NOT ERGEBNIS EQUAL 0 OR NOT AUSGABE STREQUAL "Graphen ${VERSION}\n")
  message(FATAL_ERROR "Das installierte graphen --version gab ${ERGEBNIS}: ${AUSGABE}")
endif()
