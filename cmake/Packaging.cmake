# The install rules and the Debian package (`make package`, or `cpack` in the build folder): the
# program, its content, the desktop entry, the icon in the hicolor sizes, the AppStream metadata,
# the man page and the package's copyright and changelog. The icon, the man page and the changelog
# are made at build time with help2man and rsvg-convert (`tools/install-deps.sh --package`); two
# builds of one tree give the same package, dated by the release below.

set(QUINTARA_APP_ID br.com.corvane.quintara)
set(QUINTARA_MAINTAINER "Corvane <contato@corvane.com.br>")
set(QUINTARA_HOMEPAGE "https://blog.corvane.com.br/")
# The release's date in seconds since 1970 (UTC): the changelog, the metadata's release, the man
# page and every file's time in the package carry it, never the time of the build.
set(QUINTARA_RELEASE_EPOCH 1798761600)
set(QUINTARA_SCREENSHOT_URL "https://blog.corvane.com.br/quintara/screenshots/${PROJECT_VERSION}"
    CACHE STRING "Where the store screenshots made by the quintara_screenshots target are published")
set(QUINTARA_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(made ${PROJECT_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(quintara_release_date variable format)
  set(before "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${QUINTARA_RELEASE_EPOCH})
  string(TIMESTAMP date "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${before}")
  set(${variable} "${date}" PARENT_SCOPE)
endfunction()
quintara_release_date(QUINTARA_RELEASE_DATE "%Y-%m-%d")
quintara_release_date(QUINTARA_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000")

# The store screenshots: pages of the screenshots walkthrough at the reference size, with the
# services at a closed loopback port, so the build stays offline and the pictures repeat.
set(QUINTARA_STORE_SCREENSHOTS
    "intro|The intro: what the assessment is|A abertura: o que é a autoavaliação"
    "how-to|Five simple steps, with no right or wrong answer|Cinco passos simples, sem resposta certa ou errada"
    "select|Choosing the five stressors that weigh most today|A escolha dos cinco estressores que mais pesam hoje"
    "results-menos|The results: a pentagon chart with comments and tips|Os resultados: o pentágono, comentários e dicas"
    "closing|The closing page, with links to the blog and the companion app|A página final, com os links do blog e do Calmera")
set(screenshot_folder ${PROJECT_BINARY_DIR}/screenshots)
set(screenshot_files)
set(QUINTARA_METAINFO_SCREENSHOTS)
set(screenshot_type default)
foreach(entry ${QUINTARA_STORE_SCREENSHOTS})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 english)
  list(GET entry 2 portuguese)
  list(APPEND screenshot_files ${screenshot_folder}/${name}.png)
  string(APPEND QUINTARA_METAINFO_SCREENSHOTS
         "    <screenshot type=\"${screenshot_type}\">\n"
         "      <caption>${english}</caption>\n"
         "      <caption xml:lang=\"pt\">${portuguese}</caption>\n"
         "      <image type=\"source\" width=\"1080\" height=\"1920\">${QUINTARA_SCREENSHOT_URL}/${name}.png</image>\n"
         "    </screenshot>\n")
  set(screenshot_type extra)
endforeach()
string(REGEX REPLACE "\n$" "" QUINTARA_METAINFO_SCREENSHOTS "${QUINTARA_METAINFO_SCREENSHOTS}")
add_custom_command(
  OUTPUT ${screenshot_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${screenshot_folder}
  COMMAND ${CMAKE_COMMAND} -E env --unset=QUINTARA_GEOCODING_KEY --unset=QUINTARA_CA_FILE
          QUINTARA_LOCATION=off QUINTARA_AD_LIST_URL=http://127.0.0.1:9/ads/
          QUINTARA_GEOCODING_BASE=https://127.0.0.1:9 QUINTARA_IP_SERVICE_BASE=http://127.0.0.1:9
          $<TARGET_FILE:quintara> --headless --seed 1 --size 1080x1920
          --script ${PROJECT_SOURCE_DIR}/tests/walkthrough/screenshots.script --screenshot-dir ${screenshot_folder}
  DEPENDS quintara ${PROJECT_SOURCE_DIR}/tests/walkthrough/screenshots.script
  COMMENT "Taking the store screenshots"
  VERBATIM)
add_custom_target(quintara_screenshots DEPENDS ${screenshot_files})

configure_file(${packaging}/${QUINTARA_APP_ID}.metainfo.xml.in ${made}/${QUINTARA_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/changelog.in ${made}/changelog @ONLY)

install(TARGETS quintara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(GLOB content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*.json)
install(FILES ${content_files} DESTINATION ${QUINTARA_INSTALL_CONTENT_DIR})
file(GLOB art_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/art/*.png)
install(FILES ${art_files} DESTINATION ${QUINTARA_INSTALL_CONTENT_DIR}/art)
install(FILES ${packaging}/${QUINTARA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${made}/${QUINTARA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/content/art/src/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUINTARA_APP_ID}.svg)
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quintara)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintara)
set(CPACK_PACKAGE_VENDOR Corvane)
set(CPACK_PACKAGE_CONTACT "${QUINTARA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "short self-assessment of stress")
# Debian's description lines hold at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quintara walks you through a short self-assessment of stress: choose\n"
       "the five stressors that weigh most on your life today, rate each one on\n"
       "a pyramid for how much it weighs on you and how much you can influence\n"
       "it, and read the results as pentagon charts with comments and tips.\n"
       "The pages are in Portuguese. It runs in a phone-sized desktop window,\n"
       "and headless on walkthrough scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUINTARA_HOMEPAGE}")
# The libraries' packages come from dpkg-shlibdeps; what the program opens by name rather than
# links comes from here: the font files, the certificates TLS verifies against, the link opener
# and the desktop's location service.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-open-sans, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, geoclue-2.0")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
configure_file(${packaging}/CPackProjectConfig.cmake.in ${made}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${made}/CPackProjectConfig.cmake)
include(CPack)

find_program(QUINTARA_HELP2MAN help2man)
find_program(QUINTARA_RSVG_CONVERT rsvg-convert)
find_program(QUINTARA_GZIP gzip)
if(NOT QUINTARA_HELP2MAN OR NOT QUINTARA_RSVG_CONVERT OR NOT QUINTARA_GZIP)
  # The app builds and runs without them; only an install or a package, which would lack the
  # icon and the man page, stops and says what to run.
  set(QUINTARA_PACKAGING_MISSING "help2man, rsvg-convert or gzip is missing: run tools/install-deps.sh --package")
  message(STATUS "Packaging: ${QUINTARA_PACKAGING_MISSING}")
  install(CODE "message(FATAL_ERROR \"${QUINTARA_PACKAGING_MISSING}\")")
  return()
endif()

set(made_files)
foreach(size ${QUINTARA_ICON_SIZES})
  set(icon ${made}/icons/${size}/${QUINTARA_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/icons/${size}
    COMMAND ${QUINTARA_RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${icon}
            ${PROJECT_SOURCE_DIR}/content/art/src/icon.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/content/art/src/icon.svg
    VERBATIM)
  list(APPEND made_files ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Debian keeps manuals and changelogs compressed at the highest level, without the file's name and
# time in the header (-n), so the bytes depend on the text alone.
add_custom_command(
  OUTPUT ${made}/quintara.1.gz
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${QUINTARA_RELEASE_EPOCH}
          ${QUINTARA_HELP2MAN} --no-info --section=1 --name=${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
          --output=${made}/quintara.1 $<TARGET_FILE:quintara>
  COMMAND ${QUINTARA_GZIP} -9nf ${made}/quintara.1
  DEPENDS quintara
  COMMENT "Writing the man page from quintara --help"
  VERBATIM)
add_custom_command(
  OUTPUT ${made}/changelog.gz
  COMMAND ${QUINTARA_GZIP} -9nkf ${made}/changelog
  DEPENDS ${made}/changelog
  VERBATIM)
list(APPEND made_files ${made}/quintara.1.gz ${made}/changelog.gz)
add_custom_target(quintara_package_files ALL DEPENDS ${made_files})
install(FILES ${made}/quintara.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${made}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quintara)
