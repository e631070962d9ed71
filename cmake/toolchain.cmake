if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Tavro needs clang 19 or later: g++ 12 miscompiles lambda temporaries in "
                      "co_await. Use ./run, ./test or `cmake --preset dev`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Thin archives only list their objects, so changing one file does not copy a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")

add_compile_options(
  -Wall -Wextra -Werror -Wno-missing-field-initializers
  -Wno-deprecated-declarations # std::stable_sort of libstdc++ 12 trips it from inside.
  -ffp-contract=off # Game arithmetic is single precision and exact.
  "SHELL:-Xclang -fno-pch-timestamp") # Lets ccache reuse the precompiled header.
add_link_options(-fuse-ld=lld)
# glm's one-line operators cost a call each where nothing is optimised; in the tests they took half
# of the time, in the layout's and the hit test's matrices. Inlined, the arithmetic is the same.
add_compile_definitions(GLM_FORCE_INLINE)
