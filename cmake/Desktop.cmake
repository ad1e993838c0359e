# What a desktop needs to list the game: its menu entry, its icon and its description for software
# centres, in the component "desktop".

set(CAKEWORKS_APP_ID org.cakeworks.Cakeworks)
set(CAKEWORKS_HOMEPAGE "https://cakeworks.example" CACHE STRING
    "The game's web page, which software centres link to")
set(CAKEWORKS_PICTURES_URL "${CAKEWORKS_HOMEPAGE}/pictures" CACHE STRING
    "Where the pictures of docs/pictures are published, which software centres show")

set(desktop_source ${PROJECT_SOURCE_DIR}/assets/Desktop/${CAKEWORKS_APP_ID})
set(metainfo ${PROJECT_BINARY_DIR}/${CAKEWORKS_APP_ID}.metainfo.xml)
configure_file(${desktop_source}.metainfo.xml.in ${metainfo} @ONLY)

install(FILES ${desktop_source}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT desktop)
install(FILES ${desktop_source}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT desktop)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)

if(BUILD_TESTING)
  add_test(NAME DesktopFiles.InstallAndValidate
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/desktop-install -DAPP_ID=${CAKEWORKS_APP_ID}
            -P ${PROJECT_SOURCE_DIR}/cmake/ValidateDesktop.cmake)
endif()
