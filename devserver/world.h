#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/prelude.h"
#include "devserver/sample_calendar.h"
#include "engine/base/files.h"
#include "engine/reflect/json.h"
#include "net/enums/account.h"
#include "net/master/master_tables.h"

namespace devserver {

using namespace TAVRO::Network;

/// The packed sample world, read as it is needed, its dates as seen on `today`. The server uses
/// records for their fields only: most of their methods belong to the client and do not link here.
class World {
 public:
  World(Path packedDir, DateTime today) : packedDir_(std::move(packedDir)), calendar_(today) {}

  /// The master tables; without rows when nothing was packed.
  Response::MasterTables& Master(LanguageId language) {
    return Load<Response::MasterTables>(language, "master");
  }
  /// The rows of sample/<feature>/server/<name>.tsv.
  template <class Row>
  const std::vector<Row>& Table(LanguageId language, const std::string& name) {
    return Load<Rows<Row>>(language, name).list;
  }

  /// A file of the content server; none for a name that is not one.
  std::optional<std::string> ContentFile(const std::string& name) const;
  /// Changes whenever anything that clients cache does.
  std::string Digest() const;

  const SampleCalendar& calendar() const { return calendar_; }

  /// Digits of fixed width, which grow with every change of the content.
  std::string version;

 private:
  template <class Row>
  struct Rows {
    std::vector<Row> list;
    FIELDS(Rows, list)
  };

  template <class T>
  T& Load(LanguageId language, const std::string& name) {
    const Path file = TableFile(language, name);
    std::shared_ptr<void>& loaded = loaded_[file.string() + typeid(T).name()];
    if (!loaded) {
      const auto table = std::make_shared<T>();
      if (const auto json = ReadFile(file)) FromJsonOverwrite(calendar_.Move(*json), *table);
      loaded = table;
    }
    return *static_cast<T*>(loaded.get());
  }
  Path TableFile(LanguageId language, const std::string& name) const;

  Path packedDir_;
  SampleCalendar calendar_;
  std::map<std::string, std::shared_ptr<void>> loaded_;
};

/// English for a number that names no language.
LanguageId ToLanguage(int languageId);

}  // namespace devserver
