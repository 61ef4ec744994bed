# Every .cpp file below the folders.
function(kuv_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Turns each NAME.svg of the folder into a string literal, to be included as "pictures/NAME.svg.inc".
function(kuv_embed_pictures folder)
  file(GLOB pictures CONFIGURE_DEPENDS ${folder}/*.svg)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pictures})
  foreach(picture IN LISTS pictures)
    cmake_path(GET picture FILENAME name)
    file(READ ${picture} text)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pictures/${name}.inc CONTENT "R\"svg(@text@)svg\"\n" @ONLY)
  endforeach()
endfunction()
