# Der Kern bleibt ohne Qt: bricht den Bau ab, sobald eine Datei in src/kern Qt einbindet.
file(GLOB_RECURSE KERN_DATEIEN "${KERN_ORDNER}/*.h" "${KERN_ORDNER}/*.cpp")
foreach(DATEI IN LISTS KERN_DATEIEN)
  file(STRINGS "${DATEI}" FUNDE REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|qt)")
  if(FUNDE)
    message(FATAL_ERROR "${DATEI} bindet Qt ein, der Kern muss ohne Qt bleiben: ${FUNDE}")
  endif()
endforeach()
