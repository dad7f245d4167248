# Prüft Einbindungen.cmake an kleinen Bäumen: was es ablehnen muss, lehnt es mit dem Grund ab,
# ein sauberer Baum geht durch.
#   cmake -DARBEIT=<leerer Ordner> -P EinbindungenPruefen.cmake
# Je Fall: Name, erwartete Meldung (leer: geht durch), dann Dateien als Pfad=Einbindungen (mit ,
# getrennt). Die Folge ist unten|oben.
cmake_minimum_required(VERSION 3.25)
set(FAELLE
    "sauber||unten/A.h=|unten/A.cpp=unten/A.h|oben/B.cpp=unten/A.h,oben/B.h|oben/B.h=unten/A.h"
    "gegen_die_folge|unten/A.cpp bindet oben/B.h ein|unten/A.cpp=oben/B.h|oben/B.h="
    "kreis_ueber_cpp_und_h|Kreis der Einbindungen.*unten/X -> unten/Y -> unten/X|unten/X.h=|unten/X.cpp=unten/Y.h|unten/Y.h=|unten/Y.cpp=unten/X.h"
    "kreis_ueber_drei|Kreis der Einbindungen.*-> unten/C -> |unten/A.h=unten/B.h|unten/B.h=unten/C.h|unten/C.h=unten/A.h"
    "ohne_ordner|oben/B.cpp bindet \"A.h\" ohne Ordner ein|unten/A.h=|oben/B.cpp=A.h"
    "ordner_ausser_der_folge|seitlich/S.cpp liegt in keinem Ordner der Folge|unten/A.h=|seitlich/S.cpp=unten/A.h"
    # Ohne Folge, mit einer Wurzel: "x/K.h" liegt in w/x/K.h, und der Kreis läuft durch sie.
    "wurzel_sauber||w/x/K.h=|oben/B.cpp=x/K.h|oben/B.h="
    "kreis_durch_wurzel|Kreis der Einbindungen.*oben/B -> w/x/K -> oben/B|w/x/K.h=|w/x/K.cpp=oben/B.h|oben/B.h=|oben/B.cpp=x/K.h")
foreach(FALL IN LISTS FAELLE)
  string(REPLACE "|" ";" TEILE "${FALL}")
  list(POP_FRONT TEILE NAME ERWARTET)
  set(BAUM "${ARBEIT}/${NAME}")
  file(REMOVE_RECURSE "${BAUM}")
  foreach(DATEI IN LISTS TEILE)
    string(REPLACE "=" ";" PAAR "${DATEI}")
    list(GET PAAR 0 PFAD)
    list(LENGTH PAAR LAENGE)
    set(INHALT "")
    if(LAENGE GREATER 1)
      list(GET PAAR 1 EINGEBUNDEN)
      string(REPLACE "," ";" EINGEBUNDEN "${EINGEBUNDEN}")
      foreach(KOPF IN LISTS EINGEBUNDEN)
        string(APPEND INHALT "#include \"${KOPF}\"\n")
      endforeach()
    endif()
    file(WRITE "${BAUM}/${PFAD}" "${INHALT}")
  endforeach()
  # Die Fälle mit einer Wurzel w/ prüfen ohne Folge, die übrigen mit unten|oben.
  if(NAME MATCHES "wurzel")
    set(ORDNUNG -DWURZELN=w)
  else()
    set(ORDNUNG "-DFOLGE=unten|oben")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DORDNER=${BAUM} ${ORDNUNG}
                          -P ${CMAKE_CURRENT_LIST_DIR}/Einbindungen.cmake
                  RESULT_VARIABLE ERGEBNIS ERROR_VARIABLE MELDUNG)
  string(REGEX REPLACE "[ \t\r\n]+" " " MELDUNG "${MELDUNG}")
  if(ERWARTET STREQUAL "")
    if(NOT ERGEBNIS EQUAL 0)
      message(FATAL_ERROR "${NAME}: sollte durchgehen, scheiterte: ${MELDUNG}")
    endif()
  elseif(ERGEBNIS EQUAL 0)
    message(FATAL_ERROR "${NAME}: ging durch, erwartet war: ${ERWARTET}")
  elseif(NOT MELDUNG MATCHES "${ERWARTET}")
    message(FATAL_ERROR "${NAME}: erwartet \"${ERWARTET}\", gemeldet: ${MELDUNG}")
  endif()
endforeach()
