option(KUV_QZ_SIMULATOR "Read the VKQZ with the short-frame reader" OFF)
option(KUV_GPS_SIMULATOR "Walk simulated lines over the real GPS position" OFF)
option(KUV_FAKE_SATELLITES "Pretend that the receiver sees seven satellites" OFF)
option(KUV_WJK_SIMULATOR "Make up gradiometer readings instead of opening its port" OFF)
# The KRV edition has a program of its own, kuv-jqvq7-krv.
set(KUV_JQVQ7_EDITION 0 CACHE STRING "The edition of the VKJQ-VQ7 that kuv-jqvq7 serves: 0, 1 or 2")
set_property(CACHE KUV_JQVQ7_EDITION PROPERTY STRINGS 0 1 2)
if(NOT KUV_JQVQ7_EDITION MATCHES "^[012]$")
  message(FATAL_ERROR "KUV_JQVQ7_EDITION is 0, 1 or 2, not ${KUV_JQVQ7_EDITION}")
endif()
set(KUV_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(KUV_FUZZ "Build the fuzz targets, with clang and its fuzzer, in place of the tests" OFF)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wformat=2 -Wno-format-nonliteral -Werror)
# GCC 12 takes the library's own string concatenation for an overlapping copy.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Handhelds are ARM, where multiply-add would be fused and round differently.
add_compile_options(-ffp-contract=off)

# An index out of range stops the program; it never reaches the data file as a plausible number.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(KUV_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
  add_compile_options(-fsanitize=${KUV_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KUV_SANITIZE})
  add_library(kuv_sanitizer_options OBJECT tools/sanitizers/default_options.cpp)
  target_compile_definitions(kuv_sanitizer_options PRIVATE
    KUV_LEAK_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/sanitizers/qt-leaks.supp"
    KUV_THREAD_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/sanitizers/qt-threads.supp")
  link_libraries(kuv_sanitizer_options)
endif()
