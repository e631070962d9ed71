// Sound tables: each row is a synthesised sound, placed like a file at its `path`.

#include "engine/base/strings.h"
#include "tools/pack/step.h"
#include "tools/pack/steps/synth.h"
#include "tools/pack/tsv.h"

namespace pack {
namespace {

// An unreadable cell counts as an empty one: both "" and "loud" give the fallback, without an
// error.
double NumberOr(const std::string& cell, double fallback) {
  const std::optional<double> value = engine::ParseDouble(cell);
  return cell.empty() || !value ? fallback : *value;
}

// Notes are required here, unlike in a movie's row, where leaving them out means silence.
void PlaceSounds(Pack& pack, const SourceFile& file) {
  const std::string folder = file.address.substr(0, file.address.rfind('/') + 1);
  const Tsv table(file);
  for (const Tsv::Row& row : table.rows()) {
    Tune tune;
    // Set only when given, so that Tune's own default voice stands; beat and volume likewise fall
    // back to the values Tune starts with.
    if (const std::string voice = table.Cell(row, "voice"); !voice.empty()) tune.voice = voice;
    tune.notes = engine::SplitWords(table.Required(row, "notes"));
    tune.bass = engine::SplitWords(table.Cell(row, "bass"));
    tune.beat = NumberOr(table.Cell(row, "beat"), tune.beat);
    tune.volume = NumberOr(table.Cell(row, "volume"), tune.volume);
    // The row's cells are the cache input, so editing any of them changes it.
    const std::string inputs = engine::Join(row.cells, "\t");
    const Location where = row.where;
    pack.Place(file, folder + table.Required(row, "path") + ".wav",
               pack.Cached("tools/pack/steps/synth", inputs,
                           [tune, where] {
                             // Synthesise knows nothing of tables, so its errors are given the
                             // row's location here. The recipe holds copies of the tune and the
                             // location and does not depend on the loop's variables.
                             try {
                               return Synthesise(tune);
                             } catch (const std::exception& error) {
                               throw SourceError(where, error.what());
                             }
                           }),
               row.where.line);
  }
}

void PackSounds(Pack& pack) {
  pack.ForEach([](const SourceFile& file) { return IsTableOf(file, "sounds"); },
               [&](const SourceFile& file) { PlaceSounds(pack, file); });
}

}  // namespace

REGISTER(PackStep, "sounds", PackSounds)

}  // namespace pack
