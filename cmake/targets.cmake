# Targets are found by glob: adding a file or a folder needs no change here.

# The game's own code, which the tests spend nearly all their time in, is compiled with these flags
# too. The dev preset optimises it a little: its tests then run several times faster, for half as
# long again to compile the game. The tests themselves, the local server and the tools stay as
# quick to compile as the preset makes them.
set(TAVRO_GAME_CXX_FLAGS "" CACHE STRING "Flags for the game's own code, after CMAKE_CXX_FLAGS")
separate_arguments(tavro_game_cxx_flags UNIX_COMMAND "${TAVRO_GAME_CXX_FLAGS}")

# Whether tavro_add_sources is adding the game's own code. The functions that add it set this.
set(tavro_adding_game_code FALSE)

# Compiles each directory as one unit, which is several times faster than file by file. The price
# is that file-local names must differ within a directory.
function(tavro_add_sources target)
  foreach(source IN LISTS ARGN)
    cmake_path(GET source PARENT_PATH directory)
    cmake_path(RELATIVE_PATH directory BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${directory} group)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  target_sources(${target} PRIVATE ${ARGN})
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  target_link_libraries(${target} PRIVATE tavro_settings)
  if(tavro_adding_game_code AND tavro_game_cxx_flags)
    target_compile_options(${target} PRIVATE ${tavro_game_cxx_flags})
    target_precompile_headers(${target} REUSE_FROM tavro_game_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM tavro_pch)
  endif()
endfunction()

# Globbing with CONFIGURE_DEPENDS would have every build run CMake to glob again, which costs a
# start of ./run a tenth of a second when nothing has changed. Instead the build depends on the
# globbed folders themselves: a folder's time changes when an entry in it is added, taken away or
# renamed, and then CMake runs again and globs afresh.
function(tavro_watch_folders directory)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true ${directory}/*)
  set(folders ${directory})
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry})
      list(APPEND folders ${entry})
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folders})
endfunction()

function(tavro_glob_sources result directory)
  file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/${directory}/*.cpp)
  tavro_watch_folders(${PROJECT_SOURCE_DIR}/${directory})
  # A program's entry file is compiled into the program alone; any other main.cpp is a plain source.
  foreach(program_main IN ITEMS src/app/main.cpp devserver/main.cpp tools/pack/main.cpp)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${program_main})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(tavro_glob_folders result directory)
  file(GLOB entries RELATIVE ${PROJECT_SOURCE_DIR}/${directory} ${PROJECT_SOURCE_DIR}/${directory}/*)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${directory})
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# Adds the library `name` when `directory` has sources. It is linked whole through `name`_whole,
# because nothing refers to its registry entries (see engine/base/registry.h).
function(tavro_add_library name directory)
  add_library(${name}_whole INTERFACE)
  tavro_glob_sources(sources ${directory})
  if(sources)
    add_library(${name} STATIC)
    tavro_add_sources(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_link_libraries(${name}_whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>" ${ARGN})
  endif()
endfunction()

function(tavro_add_game_libraries)
  add_library(tavro_settings INTERFACE)
  target_include_directories(tavro_settings INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(tavro_settings INTERFACE
    PkgConfig::public_libraries PkgConfig::engine_libraries ${deflate_library}
    navigation_libraries media_headers
    curl_headers
    Threads::Threads
    ${CMAKE_DL_LIBS})

  # A precompiled header serves only code compiled with the flags it was made with.
  file(CONFIGURE OUTPUT pch.cpp CONTENT "")
  set(headers tavro_pch)
  if(tavro_game_cxx_flags)
    list(APPEND headers tavro_game_pch)
  endif()
  foreach(pch IN LISTS headers)
    add_library(${pch} OBJECT ${PROJECT_BINARY_DIR}/pch.cpp)
    target_link_libraries(${pch} PRIVATE tavro_settings)
    target_precompile_headers(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/precompiled.h)
  endforeach()
  if(tavro_game_cxx_flags)
    target_compile_options(tavro_game_pch PRIVATE ${tavro_game_cxx_flags})
  endif()

  set(tavro_adding_game_code TRUE)
  add_library(tavro_game INTERFACE)
  tavro_glob_folders(folders src)
  foreach(folder IN LISTS folders)
    tavro_add_library(tavro_${folder} src/${folder})
    target_link_libraries(tavro_game INTERFACE tavro_${folder}_whole)
  endforeach()
  # X11's headers define `Bool`, `Status` and `None`, which the files compiled after it use.
  set_source_files_properties(src/engine/host/window_background.cpp PROPERTIES
    SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(tavro_add_program name main)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
    add_executable(${name})
    tavro_add_sources(${name} ${PROJECT_SOURCE_DIR}/${main})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${main} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()

# Whether the build holds the developers' scenes, as src/debug/developer_scenes.h decides.
function(tavro_has_developer_scenes result)
  if(CMAKE_CXX_FLAGS MATCHES "-DNDEBUG" AND NOT CMAKE_CXX_FLAGS MATCHES "-DTAVRO_DEBUG_LOG")
    set(${result} FALSE PARENT_SCOPE)
  else()
    set(${result} TRUE PARENT_SCOPE)
  endif()
endfunction()

function(tavro_add_game)
  set(tavro_adding_game_code TRUE)
  tavro_add_program(tavro src/app/main.cpp tavro_game)
  # Every vtable and pointer table of a position-independent program needs a relocation at start.
  # Listed one by one they take 1.8 MiB, all read by the loader and kept resident for the whole
  # session; packed, a few kilobytes. The loader of glibc 2.36 and later reads them.
  target_link_options(tavro PRIVATE LINKER:-z,pack-relative-relocs)
  # The functions that run from launch to the title sit side by side at the front of the code. The
  # kernel maps a program's pages in blocks around each one run, so spread among the rest they
  # kept half of the code resident. Moving single functions needs each in a section of its own,
  # which the release preset compiles; scripts/order_start_functions.py makes the list.
  set(order ${PROJECT_SOURCE_DIR}/src/app/start_functions.txt)
  target_link_options(tavro PRIVATE LINKER:--symbol-ordering-file=${order}
                                    LINKER:--no-warn-symbol-ordering)
  set_property(TARGET tavro APPEND PROPERTY LINK_DEPENDS ${order})
  # The TLS library that libcurl's dependencies load asks the program whether to set itself up as
  # it loads (src/engine/http/curl_library.cpp): the answer must be visible to it.
  target_link_options(tavro PRIVATE LINKER:--export-dynamic-symbol=_gnutls_global_init_skip)
  # A release game that holds a developers' scene is not built.
  tavro_has_developer_scenes(developer_scenes)
  if(NOT developer_scenes)
    add_custom_command(TARGET tavro POST_BUILD
      COMMAND sh ${PROJECT_SOURCE_DIR}/tools/check_developer_scenes.sh ${PROJECT_SOURCE_DIR}
              $<TARGET_FILE:tavro>
      VERBATIM)
  endif()
endfunction()

# A tool takes from the game only the engine, the ciphers and the records' field tables.
function(tavro_add_tool name directory)
  tavro_add_library(${name}_library ${directory} ${ARGN})
  tavro_add_program(${name} ${directory}/main.cpp ${name}_library_whole tavro_engine tavro_core)
endfunction()

# The pack tool runs when a file it read or wrote last time, or a folder of its sources, has
# changed since, or the tool itself has: it writes the list of them for Ninja to look at. It also
# decides for itself what is to be made again.
function(tavro_add_content)
  if(NOT TARGET pack)
    add_custom_target(content ALL)
    return()
  endif()
  set(stamp ${PROJECT_BINARY_DIR}/packed.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND pack --source ${PROJECT_SOURCE_DIR} --output ${PROJECT_BINARY_DIR}/packed
                 --stamp ${stamp}
    DEPFILE ${stamp}.d
    DEPENDS pack
    COMMENT "Packing assets/ and sample/"
    VERBATIM)
  add_custom_target(content ALL DEPENDS ${stamp})
  set_property(GLOBAL PROPERTY tavro_content_stamp ${stamp})
endfunction()

# A program that reads the packed content is linked after the packing, but compiled meanwhile: a
# dependency on the target `content` would hold its sources back until the pack tool is built too.
function(tavro_needs_content target)
  get_property(stamp GLOBAL PROPERTY tavro_content_stamp)
  if(stamp)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${stamp})
  endif()
endfunction()

function(tavro_add_tests)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  tavro_add_library(test_support tests/support GTest::gmock devserver_library_whole)
  tavro_glob_folders(folders tests)
  list(REMOVE_ITEM folders support)
  # The developers' scenes' own tests have nothing to test in a build without them.
  tavro_has_developer_scenes(developer_scenes)
  if(NOT developer_scenes)
    list(REMOVE_ITEM folders debug_scenes)
  endif()
  foreach(folder IN LISTS folders)
    tavro_glob_sources(sources tests/${folder})
    if(NOT sources)
      continue()
    endif()
    add_executable(${folder}_tests)
    tavro_add_sources(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE test_support_whole tavro_game GTest::gmock_main)
    if(folder STREQUAL "pack")
      target_link_libraries(${folder}_tests PRIVATE pack_library_whole)
    endif()
    tavro_needs_content(${folder}_tests)
    # X11's headers, as in the window's own code.
    if(folder STREQUAL "engine")
      set_source_files_properties(tests/engine/host/window_background_test.cpp PROPERTIES
        SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
    # The monkey finds its way into each scene with the journeys' taps.
    if(folder STREQUAL "monkey")
      tavro_add_sources(${folder}_tests ${PROJECT_SOURCE_DIR}/tests/journeys/journey_test.cpp)
    endif()
    # These run the programs themselves.
    if(folder STREQUAL "app")
      add_dependencies(${folder}_tests tavro devserver)
    endif()
    # A long monkey (./test --long) plays for an hour or more under the sanitizers.
    set(timeout 600)
    if(folder STREQUAL "monkey")
      set(timeout 10800)
    endif()
    gtest_discover_tests(${folder}_tests TEST_PREFIX ${folder}/ DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${timeout})
  endforeach()
  # After the folders' own lists, which it reads.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
               ${PROJECT_SOURCE_DIR}/cmake/long_tests.cmake)
endfunction()

# The window journeys play ./run under the display the tests run with; they skip without one.
# They play at the wall clock's pace and send each tap, beat and flick once the game's own report
# of its screen shows what it needs, so they run beside the other tests. Being the longest, they
# start first.
function(tavro_add_window_tests)
  cmake_path(GET PROJECT_BINARY_DIR FILENAME preset)
  foreach(journey FirstStory:first_story:900 VeteranEvening:veteran_evening:1000)
    string(REPLACE ":" ";" parts ${journey})
    list(GET parts 0 name)
    list(GET parts 1 script)
    list(GET parts 2 cost)
    add_test(NAME window/${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/window/${script}.sh)
    set_tests_properties(window/${name} PROPERTIES ENVIRONMENT TAVRO_PRESET=${preset}
                         SKIP_RETURN_CODE 77 COST ${cost} TIMEOUT 900)
  endforeach()
endfunction()

# A build packs and globs again when a source or a folder has changed, and only then; ./run asks
# dpkg what is installed when the package list or dpkg's record has changed, and builds when a
# file of the project or a package has changed, each only then.
function(tavro_add_build_tests)
  add_test(NAME build/IncrementalBuild
    COMMAND ${PROJECT_SOURCE_DIR}/tests/build/incremental_build_test.sh ${PROJECT_SOURCE_DIR}
            $<TARGET_FILE:pack> ${CMAKE_COMMAND} ${CMAKE_MAKE_PROGRAM})
  add_test(NAME build/PackageCheck
    COMMAND ${PROJECT_SOURCE_DIR}/tests/build/package_check_test.sh ${PROJECT_SOURCE_DIR})
  add_test(NAME build/BuildCheck
    COMMAND ${PROJECT_SOURCE_DIR}/tests/build/build_check_test.sh ${PROJECT_SOURCE_DIR})
endfunction()

# The engine includes nothing above it, the foundation no feature but by its entry header, and a
# feature another feature but by its entry header or a listed shared service.
function(tavro_add_layer_tests)
  set(check ${PROJECT_SOURCE_DIR}/tools/check_layers.sh)
  add_test(NAME engine/Layering COMMAND ${check} ${PROJECT_SOURCE_DIR} engine)
  add_test(NAME foundation/Layering COMMAND ${check} ${PROJECT_SOURCE_DIR} foundation)
  add_test(NAME features/Layering COMMAND ${check} ${PROJECT_SOURCE_DIR} features)
  add_test(NAME foundation/LayeringCheck COMMAND ${PROJECT_SOURCE_DIR}/tools/check_layers_test.sh ${check})
endfunction()

# The release build's check of the developers' scenes finds them in a game that holds them.
function(tavro_add_developer_scenes_check_test)
  tavro_has_developer_scenes(developer_scenes)
  if(developer_scenes)
    add_test(NAME debug_scenes/ReleaseCheckFindsThem
      COMMAND sh -c "sh \"$0\" \"$1\" \"$2\"; test $? -eq 1"
              ${PROJECT_SOURCE_DIR}/tools/check_developer_scenes.sh ${PROJECT_SOURCE_DIR}
              $<TARGET_FILE:tavro>)
  endif()
endfunction()

# The lifetime rules are enforced by the compiler, so their tests are compilations that must fail.
function(tavro_add_compile_tests)
  foreach(case RANGE 7)
    add_test(NAME engine/UnsafeCode.Case${case}
      COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Werror -DCASE=${case}
              -I${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests/engine/unsafe_code.cc)
    if(case GREATER 0)
      set_tests_properties(engine/UnsafeCode.Case${case} PROPERTIES WILL_FAIL TRUE)
    endif()
  endforeach()
endfunction()

function(tavro_add_benchmarks)
  find_package(benchmark REQUIRED)
  tavro_glob_sources(sources benchmarks)
  if(sources)
    add_executable(benchmarks)
    tavro_add_sources(benchmarks ${sources})
    # OpenSSL's headers declare a global `UI`, which is also one of the game's namespaces.
    set_source_files_properties(benchmarks/master_data_load.cpp PROPERTIES
      SKIP_UNITY_BUILD_INCLUSION ON)
    target_link_libraries(benchmarks PRIVATE test_support_whole tavro_game benchmark::benchmark_main)
    # The game's benchmarks run the local server as ./run does.
    tavro_needs_content(benchmarks)
    add_dependencies(benchmarks devserver)
  endif()
endfunction()

# Each file in fuzz/ is a fuzzer of its own in a fuzzing build. Otherwise one program holds them
# all, and the tests run it over the kept cases in fuzz/cases/<target>.
function(tavro_add_fuzz_targets)
  file(GLOB targets ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz)
  list(REMOVE_ITEM targets ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  if(TAVRO_FUZZ)
    foreach(source IN LISTS targets)
      cmake_path(GET source STEM name)
      add_executable(fuzz_${name} ${source})
      target_compile_definitions(fuzz_${name} PRIVATE TAVRO_FUZZER)
      target_link_libraries(fuzz_${name} PRIVATE tavro_settings tavro_game)
      target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    endforeach()
    return()
  endif()
  add_executable(fuzz_replay ${targets} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  # Each target's file names its reader alike, so they are compiled one by one; the precompiled
  # header spares each of them the engine's headers.
  set_target_properties(fuzz_replay PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(fuzz_replay PRIVATE tavro_settings tavro_game)
  target_precompile_headers(fuzz_replay REUSE_FROM tavro_pch)
  foreach(source IN LISTS targets)
    cmake_path(GET source STEM name)
    add_test(NAME fuzz/${name} COMMAND fuzz_replay ${name} ${PROJECT_SOURCE_DIR}/fuzz/cases/${name})
  endforeach()
endfunction()
