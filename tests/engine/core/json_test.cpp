/*
 * Checks the JSON reader and writer against small reflected structs, comparing exact text on the
 * way out and field values on the way in. JsonBody gathers the awkward cases: an inherited field,
 * an optional string, a nullable array, a shared object and a map. The tests then separate absent
 * from empty values, overwrite an object already in use, and feed in text that has to be refused.
 */
#include "engine/reflect/json.h"

#include <gtest/gtest.h>

#include "core/prelude.h"

namespace {

struct JsonRow {
  int id = 0;
  std::string name;
  FIELDS(JsonRow, id, name)
};

struct JsonHead {
  int counter = 1;
  FIELDS(JsonHead, counter)
};

struct JsonBody : JsonHead {
  void OnAfterDeserialize() { ++reads; }

  int64_t big = 0;
  float rate = 0.5f;
  std::optional<std::string> limit;
  Array<Shared<JsonRow>> list;
  // The trailing underscore is dropped in JSON, so the key is "friend", which C++ would not accept
  // as a field name.
  Shared<JsonRow> friend_;
  // Listed in FIELDS, yet the expected text has no key for it and writing it raises no error.
  std::map<int, int> neverWritten;
  // Left out of FIELDS, so JSON cannot set it and only the hook changes it.
  int reads = 0;
  FIELDS(JsonBody, big, rate, limit, list, friend_, neverWritten)
};

TEST(Json, WritesBaseFieldsFirstAndDefaultsForWhatIsAbsent) {
  EXPECT_EQ(ToJson(JsonBody()),
            R"({"counter":1,"big":0,"rate":0.5,"limit":"","list":[],"friend":{"id":0,"name":""}})");
  EXPECT_EQ(ToJson(JsonRow{1, "\"愛\"\n\x01"}), R"({"id":1,"name":"\"愛\"\n\u0001"})");
}

TEST(Json, AbsentDiffersFromEmpty) {
  // 5000000000 does not fit in 32 bits, and the key without a matching field has to be skipped,
  // not refused.
  const auto absent = FromJson<JsonBody>(R"({"unknown":[1],"big":5000000000,"list":null})");
  EXPECT_EQ(absent->counter, 1);
  EXPECT_EQ(absent->big, 5'000'000'000);
  EXPECT_TRUE(absent->list.IsNull());
  EXPECT_FALSE(absent->limit || absent->friend_);
  EXPECT_EQ(absent->reads, 1);

  const auto empty = FromJson<JsonBody>(R"({"list":[],"limit":"","friend":{}})");
  EXPECT_FALSE(empty->list.IsNull());
  EXPECT_TRUE(empty->limit && empty->friend_);
  EXPECT_FALSE(FromJson<JsonBody>(""));
}

struct JsonPost {
  std::optional<std::vector<JsonRow>> rows;
  FIELDS(JsonPost, rows)
};

// A peer that reads a left-out list apart from an empty one is sent null for it.
TEST(Json, AnOptionalListIsNullWhileAbsentAndReadsBackSo) {
  EXPECT_EQ(ToJson(JsonPost()), R"({"rows":null})");
  EXPECT_EQ(ToJson(JsonPost{std::vector<JsonRow>()}), R"({"rows":[]})");
  EXPECT_EQ(ToJson(JsonPost{std::vector{JsonRow{7, "a"}}}), R"({"rows":[{"id":7,"name":"a"}]})");
  EXPECT_FALSE(FromJson<JsonPost>(R"({"rows":null})")->rows);
  const auto read = FromJson<JsonPost>(R"({"rows":[{"id":3}]})");
  ASSERT_TRUE(read->rows);
  EXPECT_EQ(read->rows->at(0).id, 3);

  JsonPost copied{std::vector{JsonRow{1, "b"}}};
  JsonPost absent;
  CopyValue(ValueOf(copied), ValueOf(absent));
  EXPECT_FALSE(copied.rows) << "a copy of an absent list is absent, not empty";
}

TEST(Json, OverwritingReplacesAListWithoutTouchingItsHolders) {
  JsonBody body;
  FromJsonOverwrite(R"({"list":[{"id":1}]})", body);
  // This copy still points at the old rows. Had the second read reused row 0 in place, held[0]->id
  // would have become 2.
  const Array<Shared<JsonRow>> held = body.list;
  FromJsonOverwrite(R"({"list":[{"name":"b","id":2}]})", body);
  EXPECT_EQ(held[0]->id, 1);
  EXPECT_EQ(body.list[0]->id, 2);
}

TEST(Json, RefusesMalformedAndWronglyTypedText) {
  // 4294967296 is 2^32, one past the range of an unsigned 32-bit value, so it must throw and not
  // wrap to 0.
  for (const char* text : {"{", "[]", R"({"counter":"1"})", R"({"counter":4294967296})",
                           R"({"list":{}})", R"({"list":[3]})"}) {
    EXPECT_THROW(FromJson<JsonBody>(text), JsonError) << text;
  }
}

}  // namespace
