# The installed layout, the desktop integration, the Debian package and the
# checks of that package. Included at the end of CMakeLists.txt, once the
# programs are defined.
#
#   bin/velorin, bin/velorin-cli
#   share/velorin/                      the character libraries and other data files
#   share/applications/                 the desktop entry
#   share/icons/hicolor/*/apps/         the icon: SVG, 48 and 128 pixel PNGs
#   share/metainfo/                     the AppStream data
#   share/man/man1/                     the manual pages
#   share/bash-completion/completions/  the bash completion of velorin-cli
#   share/doc/velorin/                  copyright and changelog
include(GNUInstallDirs)

set(VELORIN_APP_ID org.velorin.Velorin)
set(VELORIN_PACKAGE_NAME velorin)
# The maintainer, named in the package, its changelog and its copyright file.
# This is the one place to change the address.
set(VELORIN_MAINTAINER_NAME "Velorin developers")
set(VELORIN_MAINTAINER_ADDRESS "velorin@example.org")
set(VELORIN_MAINTAINER "${VELORIN_MAINTAINER_NAME} <${VELORIN_MAINTAINER_ADDRESS}>")
set(VELORIN_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/velorin)
set(VELORIN_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${VELORIN_PACKAGE_NAME})
set(VELORIN_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
# The manual pages' templates name the version and the window's settings
# file, which lies under $XDG_CONFIG_HOME (src/ui/WindowSettings.cpp).
set(VERSION ${PROJECT_VERSION})
set(SETTINGS_FILE velorin/velorin.conf)
set(VELORIN_GENERATED_DIR ${CMAKE_BINARY_DIR}/installed-files)

# The programs find the installed data folder from their own directory, so an
# installed tree works wherever it lies (also one unpacked by dpkg -x).
file(RELATIVE_PATH velorin_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/velorin)
set_property(SOURCE src/platform/System.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS VELORIN_INSTALLED_DATA_FROM_BIN="${velorin_data_from_bin}")

# The window names its desktop entry, so that a desktop shows the entry's icon.
set_property(SOURCE src/app/ApplicationIdentity.cpp tests/ui/ApplicationIdentityTests.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS VELORIN_APP_ID="${VELORIN_APP_ID}")

install(TARGETS velorin velorin-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VELORIN_RUNTIME_FILES} DESTINATION ${VELORIN_DATA_DESTINATION})

# ---- desktop entry, icon, AppStream data ----
install(FILES ${VELORIN_PACKAGING_DIR}/${VELORIN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELORIN_PACKAGING_DIR}/${VELORIN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(velorin_icon ${CMAKE_SOURCE_DIR}/data/ProgramIcon.svg)
install(FILES ${velorin_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${VELORIN_APP_ID}.svg)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(velorin_generated_files)
foreach(size 48 128)
  set(png ${VELORIN_GENERATED_DIR}/icons/${size}/${VELORIN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELORIN_GENERATED_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${velorin_icon}
    DEPENDS ${velorin_icon}
    COMMENT "Drawing the ${size} pixel icon"
    VERBATIM)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  list(APPEND velorin_generated_files ${png})
endforeach()

# ---- manual pages, copyright, changelog ----
# Debian keeps manual pages and changelogs compressed; gzip -n leaves out the
# name and time of the file, so that every build makes the same bytes.
function(velorin_gzipped source output)
  get_filename_component(plain ${output} NAME_WLE)
  set(plain ${VELORIN_GENERATED_DIR}/${plain})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELORIN_GENERATED_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND gzip -9nf ${plain}
    DEPENDS ${source}
    VERBATIM)
endfunction()

# The manual page of velorin-cli and its bash completion are written by the
# program from its own option tables, so that every option is in both.
set(velorin_cli_page ${VELORIN_GENERATED_DIR}/velorin-cli.1)
add_custom_command(OUTPUT ${velorin_cli_page}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELORIN_GENERATED_DIR}
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:velorin-cli> -DTEMPLATE=${VELORIN_PACKAGING_DIR}/velorin-cli.1.in
    -DVERSION=${PROJECT_VERSION} -DSETTINGS_FILE=${SETTINGS_FILE} -DOUTPUT=${velorin_cli_page}
    -P ${CMAKE_SOURCE_DIR}/cmake/WriteManualPage.cmake
  COMMAND gzip -9nf ${velorin_cli_page}
  DEPENDS velorin-cli ${VELORIN_PACKAGING_DIR}/velorin-cli.1.in ${CMAKE_SOURCE_DIR}/cmake/WriteManualPage.cmake
  COMMENT "Writing the manual page of velorin-cli"
  VERBATIM)
set(velorin_cli_completion ${VELORIN_GENERATED_DIR}/completions/velorin-cli)
add_custom_command(OUTPUT ${velorin_cli_completion}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELORIN_GENERATED_DIR}/completions
  COMMAND velorin-cli --bash-completion > ${velorin_cli_completion}
  DEPENDS velorin-cli
  COMMENT "Writing the bash completion of velorin-cli"
  VERBATIM)
install(FILES ${velorin_cli_completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
configure_file(${VELORIN_PACKAGING_DIR}/velorin.1.in ${VELORIN_GENERATED_DIR}/documents/velorin.1 @ONLY)
velorin_gzipped(${VELORIN_GENERATED_DIR}/documents/velorin.1 ${VELORIN_GENERATED_DIR}/velorin.1.gz)
# The changelog and the copyright file name the maintainer set above.
foreach(document changelog copyright)
  configure_file(${VELORIN_PACKAGING_DIR}/${document}.in ${VELORIN_GENERATED_DIR}/documents/${document} @ONLY)
endforeach()
velorin_gzipped(${VELORIN_GENERATED_DIR}/documents/changelog ${VELORIN_GENERATED_DIR}/changelog.gz)
list(APPEND velorin_generated_files ${velorin_cli_completion}
  ${velorin_cli_page}.gz ${VELORIN_GENERATED_DIR}/velorin.1.gz ${VELORIN_GENERATED_DIR}/changelog.gz)
install(FILES ${velorin_cli_page}.gz ${VELORIN_GENERATED_DIR}/velorin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VELORIN_GENERATED_DIR}/documents/copyright ${VELORIN_GENERATED_DIR}/changelog.gz
  DESTINATION ${VELORIN_DOC_DESTINATION})

add_custom_target(velorin_installed_files ALL DEPENDS ${velorin_generated_files})
# Everything the install rules copy; tools/package builds only this.
add_custom_target(velorin_installed)
add_dependencies(velorin_installed velorin velorin-cli velorin_installed_files)

# ---- the Debian package (tools/package) ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VELORIN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VELORIN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "choose a Chinese given name for a baby and judge a name")
set(CPACK_PACKAGE_DESCRIPTION
  "Velorin helps parents choose a Chinese given name for their baby and judges a
name they already have. It draws given-name characters from a character
library, scores every name by five-grid stroke numerology, a birth-date term
and the five elements the baby's birth chart lacks, and writes a coloured
evaluation report. The command line program velorin-cli gives the same
results.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_VELORIN_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageStaging.cmake)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows write in a Song (Ming) face; either package has one. The
# favourites store opens its file through Qt's SQLite driver, a plugin that
# the shared-library scan does not see; Qt's Chinese texts are welcome.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-arphic-uming, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

# ---- checks of the package, label "package" ----
# tools/package makes a Release and its package in a folder of this build;
# the checks lint the package and try what it installs.
find_program(DPKG dpkg)
if(DPKG)
  execute_process(COMMAND ${DPKG} --print-architecture
    OUTPUT_VARIABLE velorin_architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(velorin_package_folder ${CMAKE_BINARY_DIR}/package)
  set(velorin_deb ${velorin_package_folder}/${VELORIN_PACKAGE_NAME}_${PROJECT_VERSION}_${velorin_architecture}.deb)
  add_test(NAME package.build COMMAND ${CMAKE_SOURCE_DIR}/tools/package ${velorin_package_folder})
  # The package's Release build is the longest test: it starts first, so
  # that the other tests run beside it.
  set_tests_properties(package.build PROPERTIES FIXTURES_SETUP velorin_deb TIMEOUT 3000 COST 100000)
  # Every tag fails the check, down to the pedantic and informational ones.
  add_test(NAME package.lintian COMMAND lintian --pedantic --info --fail-on error,warning,info,pedantic ${velorin_deb})
  foreach(check desktop-entry metainfo cli window)
    add_test(NAME package.${check}
      COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/installed_package.sh
        ${check} ${velorin_deb} ${VELORIN_APP_ID} $<TARGET_FILE:velorin-cli>)
  endforeach()
  set(velorin_package_checks package.lintian package.desktop-entry package.metainfo package.cli package.window)
  set_tests_properties(${velorin_package_checks} PROPERTIES FIXTURES_REQUIRED velorin_deb TIMEOUT 600)
  set_tests_properties(package.build ${velorin_package_checks} PROPERTIES LABELS package)
endif()
