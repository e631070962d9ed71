#include <gmock/gmock.h>

#include <filesystem>

#include "engine/audio/ffmpeg.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "tools/pack/run.h"

namespace pack {
namespace {

// A movie table of one row, packed into a folder of its own.
class MovieTracksTest : public ::testing::Test {
 protected:
  MovieTracksTest()
      : root_(std::filesystem::temp_directory_path() / fmt::format("tavro-movie-{}", getpid())) {
    std::filesystem::remove_all(root_);
    Write("sample/demo/templates/flat.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720">)"
          R"(<rect width="1280" height="720" fill="#3E8FB8"/></svg>)");
  }
  ~MovieTracksTest() override { std::filesystem::remove_all(root_); }

  void Write(const std::string& path, const std::string& text) {
    engine::WriteFile(root_ / path, text);
  }

  /// Packs a movie whose tracks are the columns `tracks`, each with the line "Hello", and gives
  /// the languages the packed file names.
  std::vector<std::string> PackedLanguages(const std::string& tracks) {
    std::string cells;
    for (size_t i = 0; i < engine::Split(tracks, '\t').size(); ++i) cells += "\t0-0.5 Hello";
    Write("sample/demo/movie/clip.movies.tsv",
          "path\ttemplate\tseconds\t" + tracks + "\nclip\tflat.svg\t1" + cells + "\n");
    const Report report =
        pack::Run({.source = root_, .output = root_ / "packed", .cache = root_ / "cache"});
    EXPECT_THAT(report.errors, ::testing::IsEmpty());
    AVFormatContext* opened = nullptr;
    const std::string file = (root_ / "packed/cdn/movie/clip.mp4").string();
    engine::ffmpeg::Check(avformat_open_input(&opened, file.c_str(), nullptr, nullptr));
    const engine::ffmpeg::Owned<AVFormatContext> movie(opened);
    std::vector<std::string> languages;
    for (unsigned i = 0; i < movie->nb_streams; ++i) {
      if (movie->streams[i]->codecpar->codec_id != AV_CODEC_ID_MOV_TEXT) continue;
      const AVDictionaryEntry* language =
          av_dict_get(movie->streams[i]->metadata, "language", nullptr, 0);
      languages.push_back(language ? language->value : "");
    }
    return languages;
  }

  std::filesystem::path root_;
};

TEST_F(MovieTracksTest, EachSubtitleColumnIsATrackInItsLanguageAlsoAfterARename) {
  EXPECT_THAT(PackedLanguages("subtitles\tsubtitles_jpn"), ::testing::ElementsAre("und", "jpn"));
  // The same cells under another column make another movie, not the one packed before.
  EXPECT_THAT(PackedLanguages("subtitles_eng\tsubtitles_roh"),
              ::testing::ElementsAre("eng", "roh"));
}

}  // namespace
}  // namespace pack
