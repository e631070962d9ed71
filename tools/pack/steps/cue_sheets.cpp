// Cue tables: the rows of one `sheet` become the cue sheet "CRI/<sheet>.acb", an archive whose
// entries "<number> <name>" are synthesised sounds.

#include <map>

#include "engine/base/strings.h"
#include "engine/bundle/archive.h"
#include "tools/pack/step.h"
#include "tools/pack/steps/synth.h"
#include "tools/pack/tsv.h"

namespace pack {
namespace {

constexpr double kCueBeat = 0.1;
constexpr double kCueVolume = 0.4;

// A row's sound before it is made. It keeps its place in the table because synthesis comes after
// the rows are read, and an error there must still name the row.
struct SheetCue {
  std::string entry;  // "<number> <name>"
  Tune tune;
  Location where;
};

// Gathers the rows by sheet first, since the rows of one sheet need not stand together, and then
// places one archive per sheet beside the table: "a/cues.tsv" with sheet "se" gives
// "a/CRI/se.acb".
void PlaceSheets(Pack& pack, const SourceFile& file) {
  const std::string folder = file.address.substr(0, file.address.rfind('/') + 1);
  const Tsv table(file);
  std::map<std::string, std::vector<SheetCue>> sheets;
  std::string inputs;
  for (const Tsv::Row& row : table.rows()) {
    const std::string number = table.Required(row, "number");
    // Only a check: the number goes into the entry's name as it was written.
    if (!engine::ParseInt(number)) throw SourceError(row.where, "a cue's number is a whole number");
    Tune tune;
    if (const std::string voice = table.Cell(row, "voice"); !voice.empty()) tune.voice = voice;
    tune.notes = engine::SplitWords(table.Required(row, "notes"));
    tune.beat = engine::ParseDouble(table.Cell(row, "beat")).value_or(kCueBeat);
    tune.volume = kCueVolume;
    sheets[table.Required(row, "sheet")].push_back(
        {number + " " + table.Required(row, "name"), tune, row.where});
    // Holds the rows of every sheet, so a change to any row changes the cache key of all the
    // table's sheets.
    inputs += engine::Join(row.cells, "\t") + "\n";
  }
  for (const auto& [sheet, cues] : sheets) {
    pack.Place(file, folder + "CRI/" + sheet + ".acb",
               pack.Cached("tools/pack/steps/synth", sheet + inputs,
                           [cues] {
                             // Keyed by entry, so of two rows with the same number and name in a
                             // sheet the later one stays.
                             std::map<std::string, std::string> entries;
                             for (const SheetCue& cue : cues) {
                               try {
                                 entries[cue.entry] = Synthesise(cue.tune);
                               } catch (const std::exception& error) {
                                 throw SourceError(cue.where, error.what());
                               }
                             }
                             return engine::Archive::Build(entries);
                           }),
               cues.front().where.line);
  }
}

void PackCueSheets(Pack& pack) {
  pack.ForEach([](const SourceFile& file) { return IsTableOf(file, "cues"); },
               [&](const SourceFile& file) { PlaceSheets(pack, file); });
}

}  // namespace

REGISTER(PackStep, "cue_sheets", PackCueSheets)

}  // namespace pack
