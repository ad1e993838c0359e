# Lowest first. A layer sees only those before it; see docs/architecture.md.
set(CAKEWORKS_LAYERS engine core platform tables state ui game app)

function(cakeworks_glob out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(cakeworks_precompile target)
  if(CAKEWORKS_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span>
      <string> <unordered_map> <vector> <fmt/format.h> ${ARGN})
  endif()
endfunction()

# Layers are object libraries: components register themselves by name, and a linker would drop
# from an archive every component that only a template mentions.
function(cakeworks_add_layer name)
  cakeworks_glob(sources ${ARGN})
  if(NOT sources)
    add_library(${name} INTERFACE)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt PkgConfig::gmp)
  cakeworks_precompile(${name})
endfunction()

# Links `target` with the layer `top` and every layer beneath it, and with the allocator, so that
# the game, its tools and its tests all run on the same one.
function(cakeworks_link_layers target top)
  if(TARGET PkgConfig::allocator)
    target_link_libraries(${target} PRIVATE PkgConfig::allocator)
  endif()
  foreach(layer IN LISTS CAKEWORKS_LAYERS)
    target_link_libraries(${target} PRIVATE ${layer})
    if(layer STREQUAL top)
      break()
    endif()
  endforeach()
endfunction()
