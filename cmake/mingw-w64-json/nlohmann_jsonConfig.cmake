# The JSON library for a build with cmake/mingw-w64.cmake. The library is
# header-only and Debian installs it for the host only, in /usr/include; that
# folder on a cross build's include path would bring in the host's C library
# in place of Windows' one. The target's include folder, in the build, holds
# nothing but a link to the library's own headers.
if(NOT TARGET nlohmann_json::nlohmann_json)
  find_path(nlohmann_json_host_headers nlohmann/json.hpp NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(nlohmann_json_include ${CMAKE_BINARY_DIR}/nlohmann_json-include)
  file(MAKE_DIRECTORY ${nlohmann_json_include})
  file(CREATE_LINK ${nlohmann_json_host_headers}/nlohmann ${nlohmann_json_include}/nlohmann SYMBOLIC)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${nlohmann_json_include})
endif()
