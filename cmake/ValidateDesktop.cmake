# Installs the component "desktop" into an empty PREFIX and validates what it put there, with no
# network asked. Any complaint of the validators fails, warnings too.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -P ValidateDesktop.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component desktop --prefix ${PREFIX}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(entry ${PREFIX}/share/applications/${APP_ID}.desktop)
set(metainfo ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
set(icon ${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(file IN ITEMS ${entry} ${metainfo} ${icon})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(READ ${icon} picture LIMIT 200)
if(NOT picture MATCHES "^<svg ")
  message(FATAL_ERROR "the icon is no SVG: ${icon}")
endif()
file(STRINGS ${entry} named REGEX "^Icon=")
if(NOT named STREQUAL "Icon=${APP_ID}")
  message(FATAL_ERROR "the entry names another icon than the one installed: ${named}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_FILE_VALIDATE OR NOT APPSTREAMCLI)
  message(FATAL_ERROR "desktop-file-validate and appstreamcli are needed: scripts/install-packages")
endif()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry}
  OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints RESULT_VARIABLE failed)
if(failed OR complaints)
  message(FATAL_ERROR "desktop-file-validate ${entry}:\n${complaints}")
endif()

# The tree as a whole: the description finds the entry that it launches.
foreach(check IN ITEMS "validate;--no-net;${metainfo}" "validate-tree;--no-net;${PREFIX}")
  execute_process(COMMAND ${APPSTREAMCLI} ${check}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "appstreamcli ${check}:\n${report}")
  endif()
endforeach()
