find_package(PkgConfig REQUIRED)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 openal)
pkg_check_modules(storage REQUIRED IMPORTED_TARGET sqlite3 pugixml libcurl nettle zlib)
pkg_check_modules(gmp REQUIRED IMPORTED_TARGET gmp)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Threads REQUIRED)
# The scene's many small objects lie closer together in memory with this allocator than with the C
# library's, which a frame that begins with cold caches feels (see docs/performance.md). The
# sanitizers and the fuzzer bring allocators of their own.
if(NOT CAKEWORKS_SANITIZE AND NOT CAKEWORKS_FUZZ)
  pkg_check_modules(allocator REQUIRED IMPORTED_TARGET libtcmalloc_minimal)
endif()

find_file(CAKEWORKS_MAIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(CAKEWORKS_FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()
# The tests' and the driver's loopback servers.
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
