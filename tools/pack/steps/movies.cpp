// Movie tables: each row is a short MP4 made from a picture, a tune and subtitles. The column
// "subtitles" gives a track of no language; "subtitles_<code>" one in that language, where the
// cell "-" makes a track without text.

#include "engine/base/strings.h"
#include "tools/pack/step.h"
#include "tools/pack/steps/movie_encoder.h"
#include "tools/pack/steps/svg_render.h"
#include "tools/pack/steps/svg_template.h"
#include "tools/pack/steps/synth.h"
#include "tools/pack/tsv.h"

namespace pack {
namespace {

// The columns that say how the movie is made; the rest, but for subtitle tracks, are the picture's
// parameters.
const std::set<std::string> kMovieColumns = {"path",  "template", "seconds",  "notes",
                                             "bass",  "voice",    "subtitles", "fps", "resolution"};
// The underscore keeps the plain "subtitles" column from matching this prefix; that one is listed
// in kMovieColumns instead.
constexpr std::string_view kTrackColumn = "subtitles_";
constexpr std::string_view kTrackWithoutText = "-";
constexpr double kDefaultSeconds = 3;

// "0-1.5 Hello | 1.5-3 Goodbye"
std::vector<MovieSpec::Cue> ParseCues(const std::string& cell, const Location& where) {
  std::vector<MovieSpec::Cue> cues;
  for (const std::string& piece : engine::Split(cell, '|')) {
    const std::string cue = engine::Trim(piece);
    // A stray or trailing '|' adds no cue.
    if (cue.empty()) continue;
    // In "0-1.5 Hello" the dash is at 1 and the blank at 5, which gives "0", "1.5" and "Hello".
    // Later dashes and blanks belong to the text.
    const size_t dash = cue.find('-');
    const size_t blank = cue.find(' ');
    const auto start = engine::ParseDouble(cue.substr(0, dash));
    // The dash must come before the first blank: in "5 well-known" it belongs to the text, so
    // there is no end and the cue is rejected.
    const auto end =
        dash < blank ? engine::ParseDouble(cue.substr(dash + 1, blank - dash - 1)) : std::nullopt;
    // A cue of times alone, such as "0-1.5", parses as two numbers, so the missing blank is tested
    // separately.
    if (!start || !end || blank == cue.npos) {
      throw SourceError(where, "a subtitle reads \"start-end text\", in seconds: " + cue);
    }
    cues.push_back({*start, *end, engine::Trim(cue.substr(blank))});
  }
  return cues;
}

// The row's tracks in the order of their columns.
std::vector<MovieSpec::TextTrack> ParseTracks(const Tsv& table, const Tsv::Row& row) {
  std::vector<MovieSpec::TextTrack> tracks;
  for (size_t i = 0; i < row.cells.size(); ++i) {
    const std::string& column = table.columns()[i];
    const std::string& cell = row.cells[i];
    // An empty cell gives no track, whereas "-" in a language column gives a track with no cues.
    // In the plain column "-" is not special and fails as a malformed cue.
    if (cell.empty()) continue;
    if (column == "subtitles") tracks.push_back({"", ParseCues(cell, row.where)});
    if (!column.starts_with(kTrackColumn)) continue;
    // What follows the prefix is the language: "subtitles_en" gives "en".
    tracks.push_back({column.substr(kTrackColumn.size()), cell == kTrackWithoutText
                                                              ? std::vector<MovieSpec::Cue>()
                                                              : ParseCues(cell, row.where)});
  }
  return tracks;
}

// Each row is read and checked here, then captured by a recipe that draws, synthesises and encodes
// the movie when pack.Cached calls it.
void PlaceMovies(Pack& pack, const SvgTemplates& templates, const SourceFile& file) {
  // Keeps the last slash. For an address without one, npos + 1 wraps to 0 and the folder is empty.
  const std::string folder = file.address.substr(0, file.address.rfind('/') + 1);
  const Tsv table(file);
  for (const Tsv::Row& row : table.rows()) {
    SvgParameters parameters;
    for (size_t i = 0; i < row.cells.size(); ++i) {
      const std::string& column = table.columns()[i];
      // A column that is neither a movie setting nor a subtitle track is passed to the template,
      // so a new movie setting must be added to kMovieColumns or it becomes a picture parameter.
      if (!row.cells[i].empty() && !kMovieColumns.contains(column) &&
          !column.starts_with(kTrackColumn)) {
        parameters[column] = row.cells[i];
      }
    }
    const SourceFile& design = templates.Find(table.Required(row, "template"), row.where);
    const std::string svg = templates.ExpandSvg(design, parameters);
    Tune tune;
    tune.voice = table.Cell(row, "voice").empty() ? "bell" : table.Cell(row, "voice");
    tune.notes = engine::SplitWords(table.Cell(row, "notes"));
    tune.bass = engine::SplitWords(table.Cell(row, "bass"));
    tune.beat = 0.25;
    tune.volume = 0.3;
    const std::optional<double> seconds = engine::ParseDouble(table.Cell(row, "seconds"));
    // Optional: frames a second, and the frame's size as "width height".
    const std::optional<int> fps = engine::ParseInt(table.Cell(row, "fps"));
    const std::vector<std::string> resolution = engine::SplitWords(table.Cell(row, "resolution"));
    // Counts only as a pair: with one word, three words or an unreadable number, the movie keeps
    // MovieSpec's own size.
    const std::optional<int> frameWidth =
        resolution.size() == 2 ? engine::ParseInt(resolution[0]) : std::nullopt;
    const std::optional<int> frameHeight =
        resolution.size() == 2 ? engine::ParseInt(resolution[1]) : std::nullopt;
    const Location where = row.where;
    // Parsed outside the recipe, so a malformed cue is reported before pack.Cached is reached.
    const auto tracks = ParseTracks(table, row);
    // The cache input joins the expanded picture, the column names and the cells. Column names
    // matter because they carry the languages of the tracks. The recipe captures by copy, so it
    // does not lean on the table, which ends with this function.
    pack.Place(
        file, folder + table.Required(row, "path") + ".mp4",
        pack.Cached("tools/pack/steps/movie",
                    svg + engine::Join(table.columns(), "\t") + engine::Join(row.cells, "\t"),
                    [=] {
                      try {
                        MovieSpec spec;
                        // A picture that cannot be decoded makes value() throw, which the handler
                        // below turns into an error at this row.
                        spec.picture = engine::Bitmap::Decode(RenderSvg(svg)).value();
                        spec.seconds = seconds.value_or(kDefaultSeconds);
                        if (fps) spec.fps = *fps;
                        if (frameWidth && frameHeight) {
                          spec.width = *frameWidth;
                          spec.height = *frameHeight;
                        }
                        // Without notes the movie is silent, even if the row names a bass or a
                        // voice.
                        if (!tune.notes.empty()) spec.wav = Synthesise(tune);
                        spec.textTracks = tracks;
                        return EncodeMp4(spec);
                      } catch (const SourceError&) {
                        // Passed on untouched, since it already says where the fault lies; the
                        // next handler gives other errors the row's location.
                        throw;
                      } catch (const std::exception& error) {
                        throw SourceError(where, error.what());
                      }
                    }),
        row.where.line);
  }
}

// The templates are gathered once and shared by the tables, each of which may draw on them.
void PackMovies(Pack& pack) {
  const SvgTemplates templates(pack);
  pack.ForEach([](const SourceFile& file) { return IsTableOf(file, "movies"); },
               [&](const SourceFile& file) { PlaceMovies(pack, templates, file); });
}

}  // namespace

REGISTER(PackStep, "movies", PackMovies)

}  // namespace pack
