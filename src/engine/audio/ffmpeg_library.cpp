#include "engine/audio/ffmpeg_library.h"

#include <array>

#include "engine/base/shared_library.h"

namespace engine::ffmpeg {
namespace {

// In load order: each library needs only those before it.
enum Library { avutil, swresample, swscale, avcodec, avformat, kLibraries };

/// The names of the versions the program was compiled against, whose interface it expects.
constexpr std::array<const char*, kLibraries> kLibraryNames = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};

Functions Load() {
  std::array<void*, kLibraries> libraries{};
  for (size_t library = 0; library < kLibraries; ++library) {
    libraries[library] = OpenLibrary(kLibraryNames[library]);
  }
  Functions functions;
#define TAVRO_FFMPEG_FIND(library, name) \
  FindFunction(libraries[library], kLibraryNames[library], #name, functions.name);
  TAVRO_FFMPEG_FUNCTIONS(TAVRO_FFMPEG_FIND)
#undef TAVRO_FFMPEG_FIND
  return functions;
}

}  // namespace

void* OpenLibrary(const char* name) { return engine::OpenLibrary(name, "sound and movies"); }

// Kept for the process's life rather than as a Global, which would be torn down at shut-down
// while a decoder's thread may still call through it. It only points into libraries that stay.
const Functions& Av() {
  static const Functions functions = Load();
  return functions;
}

}  // namespace engine::ffmpeg
