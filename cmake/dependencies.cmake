# Every library is a Debian package; scripts/packages.txt lists them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(public_libraries REQUIRED IMPORTED_TARGET fmt glm)
# ICU's collation and regular expressions (icu-i18n, whose headers sit beside icu-uc's) are loaded
# when text is first sorted or matched (see engine/text/icu_i18n_library.h), so nothing links them.
pkg_check_modules(engine_libraries REQUIRED IMPORTED_TARGET
  sdl2 x11 egl glesv2 freetype2 harfbuzz icu-uc libcrypto simdjson pugixml stb libzip tinygltf)
# Inflating PNG files: linked in, since it is small and the game reads pictures from its start.
find_library(deflate_library libdeflate.a REQUIRED)
# Path-finding: building a navigation mesh from a scene's triangles, and searching it. Debian
# ships these without a pkg-config file; their headers are included as <recastnavigation/...>.
find_path(recast_include_dir recastnavigation/Recast.h REQUIRED)
find_library(recast_library Recast REQUIRED)
find_library(detour_library Detour REQUIRED)
add_library(navigation_libraries INTERFACE)
target_link_libraries(navigation_libraries INTERFACE ${recast_library} ${detour_library})
# The game loads these when it first plays a sound file or a movie that needs them (see
# engine/audio/ffmpeg_library.h), so it compiles with their headers alone; the pack tool links them.
pkg_check_modules(media_libraries REQUIRED IMPORTED_TARGET
  libavcodec libavformat libavutil libswscale libswresample)
add_library(media_headers INTERFACE)
target_include_directories(media_headers INTERFACE
  $<TARGET_PROPERTY:PkgConfig::media_libraries,INTERFACE_INCLUDE_DIRECTORIES>)
# The game loads libcurl once its window is up (see engine/http/curl_library.h), so it compiles with
# its headers alone.
pkg_check_modules(curl_library REQUIRED IMPORTED_TARGET libcurl)
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers INTERFACE
  $<TARGET_PROPERTY:PkgConfig::curl_library,INTERFACE_INCLUDE_DIRECTORIES>)
pkg_check_modules(server_libraries REQUIRED IMPORTED_TARGET cpp-httplib openssl sqlite3)
pkg_check_modules(pack_libraries REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
# Its -pthread, which glibc no longer needs, would not match the precompiled header.
set_target_properties(PkgConfig::pack_libraries PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# Each program loads only the shared libraries that it calls.
add_link_options(LINKER:--as-needed)
