# The web build's libraries: cross-built from Debian's source packages by tools/build-web-libs.sh
# into one prefix, and named as the desktop build names its Debian packages, so that every folder
# links the same targets in both builds.
set(QUINTARA_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH "The cross-built libraries")
if(NOT EXISTS "${QUINTARA_WEB_PREFIX}/.built-sdl2_image")
  message(FATAL_ERROR "No cross-built libraries under ${QUINTARA_WEB_PREFIX}; run tools/build-web-libs.sh")
endif()

# Symmetric transfer between coroutines (the timed tasks, the walkthrough's steps) compiles to tail
# calls, a WebAssembly feature every current browser has.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# This toolchain's libc++ has coroutines only under their experimental names (platform/core/
# Toolchain.h), which clang 14 warns it will stop taking in its next release; there is no other.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# quintara_web_library(TARGET [archive...]): the prefix's headers and the given archives (in link order).
function(quintara_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(archives "")
  foreach(archive ${ARGN})
    list(APPEND archives "${QUINTARA_WEB_PREFIX}/lib/${archive}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${QUINTARA_WEB_PREFIX}/include;${QUINTARA_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

quintara_web_library(PkgConfig::SDL2 libSDL2.a)
quintara_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a libSDL2.a)
quintara_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a libSDL2.a)
quintara_web_library(PkgConfig::UTF8PROC libutf8proc.a)
quintara_web_library(fmt::fmt libfmt.a)
quintara_web_library(EXPAT::EXPAT libexpat.a)
quintara_web_library(nlohmann_json::nlohmann_json)
quintara_web_library(CLI11::CLI11)
