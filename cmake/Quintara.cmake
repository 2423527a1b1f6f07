# Shared build rules: warnings, sanitizers and the one-call library/test helpers every folder uses.

add_library(quintara_options INTERFACE)
target_compile_options(quintara_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
target_compile_features(quintara_options INTERFACE cxx_std_20)
# GCC 12 reports impossible overlaps inside std::string at -O3 (a known false positive of its
# -Wrestrict, fixed in GCC 13); it would hide real warnings in the noise.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(quintara_options INTERFACE -Wno-restrict)
endif()

if(QUINTARA_SANITIZE)
  target_compile_options(quintara_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(quintara_options INTERFACE -fsanitize=address,undefined)
endif()

# quintara_library(NAME DEPS dep... [EXCLUDE file...]): one library per folder, from the sources
# in the folder itself; EXCLUDE keeps out a file the folder builds otherwise (an executable's main()).
function(quintara_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC quintara_options ${ARG_DEPS})
endfunction()

# quintara_test(NAME DEPS dep... [ENVIRONMENT VAR=value]): one GoogleTest executable per test folder;
# ENVIRONMENT sets one variable for its tests, over what the test preset sets.
function(quintara_test name)
  cmake_parse_arguments(ARG "" "" "DEPS;ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE quintara_options ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  # Whatever a test keeps on the desktop (results, preferences, pictures) lands in the build folder,
  # never in the real home, however CTest is started: each test runs under env with the XDG folders.
  set(home ${CMAKE_CURRENT_BINARY_DIR}/test-home)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
                        "env;XDG_DATA_HOME=${home}/data;XDG_CONFIG_HOME=${home}/config;XDG_PICTURES_DIR=${home}/pictures")
  set(properties ENVIRONMENT "QUINTARA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  foreach(setting ${ARG_ENVIRONMENT})
    string(FIND "${setting}" "=" equals)
    string(SUBSTRING "${setting}" 0 ${equals} variable)
    math(EXPR valueStart "${equals} + 1")
    string(SUBSTRING "${setting}" ${valueStart} -1 value)
    list(APPEND properties ENVIRONMENT_MODIFICATION "${variable}=set:${value}")
  endforeach()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# Kept results, preferences and shared pictures of a test run stay in the build folder, never in
# the real home (as ENVIRONMENT_MODIFICATION entries, for every test that runs the real executable).
set(QUINTARA_TEST_HOME_ENVIRONMENT
    "XDG_DATA_HOME=set:${PROJECT_BINARY_DIR}/test-home/data" "XDG_CONFIG_HOME=set:${PROJECT_BINARY_DIR}/test-home/config"
    "XDG_PICTURES_DIR=set:${PROJECT_BINARY_DIR}/test-home/pictures")

# What every test run of the real executable starts from (as ENVIRONMENT_MODIFICATION entries):
# the links' variables unset, the city ads' services at a closed loopback port (refused at once)
# and the device position off, so that no run reaches out of the machine unless it sets its own.
set(QUINTARA_TEST_ENVIRONMENT
    "QUINTARA_BLOG_URL=unset:" "QUINTARA_STORE_URL=unset:" "QUINTARA_COMPANION_APP_ID=unset:"
    "QUINTARA_LOCATION=set:off" "QUINTARA_AD_LIST_URL=set:http://127.0.0.1:9/ads/"
    "QUINTARA_GEOCODING_BASE=set:https://127.0.0.1:9" "QUINTARA_IP_SERVICE_BASE=set:http://127.0.0.1:9"
    "QUINTARA_GEOCODING_KEY=unset:" "QUINTARA_CA_FILE=unset:" ${QUINTARA_TEST_HOME_ENVIRONMENT})

# quintara_walkthrough(NAME SCRIPT [ARGS arg...] [ENVIRONMENT VAR=value...] [HOME_FILES rel=source...]):
# runs the real executable headless on a walkthrough script (a path relative to the calling folder),
# with screenshots under the build folder's NAME/, and the desktop's data, configuration and
# pictures folders in NAME-home/, emptied before each run and given the HOME_FILES (relative to
# NAME-home/: data/quintara/results.json, config/quintara/preferences.json). The links' variables
# are unset unless ENVIRONMENT sets them.
function(quintara_walkthrough name script)
  cmake_parse_arguments(ARG "" "" "ARGS;ENVIRONMENT;HOME_FILES" ${ARGN})
  if(NOT TARGET quintara)
    return()
  endif()
  set(puts)
  foreach(file ${ARG_HOME_FILES})
    string(FIND "${file}" "=" equals)
    string(SUBSTRING "${file}" 0 ${equals} relative)
    math(EXPR sourceStart "${equals} + 1")
    string(SUBSTRING "${file}" ${sourceStart} -1 source)
    list(APPEND puts --put ${relative} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endforeach()
  add_test(NAME walkthrough_${name}
           COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with-fresh-home.sh ${CMAKE_CURRENT_BINARY_DIR}/${name}-home
                   ${puts} -- $<TARGET_FILE:quintara> --headless --script ${CMAKE_CURRENT_SOURCE_DIR}/${script}
                   --screenshot-dir ${CMAKE_CURRENT_BINARY_DIR}/${name} ${ARG_ARGS})
  # Preferences a run saves (the text size) stay in the run's own folder, unless it names one.
  set(environment ${QUINTARA_TEST_ENVIRONMENT} "XDG_CONFIG_HOME=set:${CMAKE_CURRENT_BINARY_DIR}/${name}/config")
  foreach(setting ${ARG_ENVIRONMENT})
    string(FIND "${setting}" "=" equals)
    string(SUBSTRING "${setting}" 0 ${equals} variable)
    math(EXPR valueStart "${equals} + 1")
    string(SUBSTRING "${setting}" ${valueStart} -1 value)
    list(APPEND environment "${variable}=set:${value}")
  endforeach()
  set_tests_properties(walkthrough_${name} PROPERTIES ENVIRONMENT_MODIFICATION "${environment}")
endfunction()
