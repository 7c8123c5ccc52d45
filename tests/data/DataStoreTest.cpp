// Reading and updating the record tree by path, and the order in which listeners hear of updates.
#include <gtest/gtest.h>

#include "ShellDataFixture.h"
#include "data/DataPath.h"
#include "data/DataTrigger.h"

namespace vindra {
namespace {

// A scene component that writes down what its listeners heard, and what was stored meanwhile.
class Listener : public Component {
 public:
  // Not owned: points at the fixture's vector, which all listeners share, so the order of its
  // entries is the order of calls across listeners. MakeListener sets it before any callback can
  // run.
  std::vector<std::string>* heard = nullptr;
  std::string name;
  // A record of another type would be written as "?", which no expected list contains.
  void OnInfo(const DataValue& v) { Hear("info", DataAs<PlayerInfo>(v) ? "record" : "?"); }
  // std::get throws if the value is not a bool, so a wrongly typed notification fails the test.
  void OnVibrate(const DataValue& v) { Hear("info/vibrate", std::get<bool>(v) ? "true" : "false"); }
  void OnAppInfor(const DataValue&) { Hear("appinfor", "record"); }
  void Hear(const std::string& path, const std::string& value) {
    heard->push_back(name + " " + path + "=" + value);
  }
};

class DataStoreTest : public test::ShellDataFixture {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before Boot loads the records that the tests use.
    ShellDataFixture::SetUp();
    Boot();
  }
  Listener* MakeListener(std::string name) {
    auto* l = GameObject::Create(name)->AddComponent<Listener>();
    l->heard = &heard;
    // Moved from last, because the object's name above still needs the text.
    l->name = std::move(name);
    return l;
  }
  std::vector<std::string> heard;
};

TEST_F(DataStoreTest, ReadingARecordGivesTheLiveOneUntilTheNextLoad) {
  auto first = model->ReadData<PlayerInfo>("info");
  // Comparing the pointers checks that both reads give the same record, not merely equal contents.
  EXPECT_EQ(model->ReadData<PlayerInfo>("info"), first);
  first->israte = true;  // seen at once, saved only by an update
  EXPECT_TRUE(*model->ReadData<bool>("info/israte"));
  // The write through the pointer changed the tree in memory, but the stored text keeps its old
  // flag.
  EXPECT_EQ(StoredDocument().find("\"israte\":true"), std::string::npos);
  // Loading builds new records, so a pointer kept from before no longer leads into the tree.
  model->CreateData({});
  EXPECT_NE(model->ReadData<PlayerInfo>("info"), first);
}

// The error text also decides the expected outcome: an empty one means that the read must succeed.
struct ReadCase {
  const char* path;
  const char* error;  // logged; empty when the read succeeds
};
// GoogleTest finds PrintTo through the parameter's namespace, so it must stay beside the type; it
// makes failures show the path instead of raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << (*c.path ? c.path : "(empty)"); }

class ReadPathTest : public DataStoreTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadPathTest, ReadsOrLogsWhyNot) {
  std::optional<DataValue> value = model->ReadValue(GetParam().path);
  EXPECT_EQ(value.has_value(), std::string(GetParam().error).empty());
  if (!value) {
    EXPECT_TRUE(Logged(GetParam().error));
  }
}

// A path is walked member by member, and the error names the step that failed: "info/vibrate/x"
// stops at vibrate, a flag with nothing below it. An empty path is looked up as a member with an
// empty name.
INSTANTIATE_TEST_SUITE_P(Cases, ReadPathTest,
                         ::testing::Values(ReadCase{"info", ""}, ReadCase{"appinfor/version_code", ""},
                                           ReadCase{"info/vibrate", ""}, ReadCase{"info/nothing", "ReadData: no member \"nothing\""},
                                           ReadCase{"", "ReadData: no member \"\""},
                                           ReadCase{"info/vibrate/x", "ReadData: \"vibrate\" is not a record"}));

TEST_F(DataStoreTest, ReadingAsAnotherTypeGivesNothing) {
  // Nothing is converted. A plain value of another type gives an empty optional, a record of
  // another type gives a null pointer, and version_code reads as text although it looks like a
  // number.
  EXPECT_EQ(model->ReadData<int>("info/vibrate"), std::nullopt);
  EXPECT_EQ(model->ReadData<AppInfor>("info"), nullptr);
  EXPECT_EQ(model->ReadData<std::string>("appinfor/version_code"), "1");
}

TEST_F(DataStoreTest, AnUpdateAssignsRunsTheCallbackTellsEachPrefixFromTheRootThenSaves) {
  Listener* a = MakeListener("a");
  // Filled in by the update's callback, which runs before the listeners, to show that nothing has
  // been saved at that point.
  std::string storedDuringListeners;
  DataTrigger::RegisterValueChange("info", ValueChangeListener::Of(a, &Listener::OnInfo));
  DataTrigger::RegisterValueChange("info/vibrate", ValueChangeListener::Of(a, &Listener::OnVibrate));
  DataTrigger::RegisterValueChange("appinfor", ValueChangeListener::Of(a, &Listener::OnAppInfor));
  // Registered last, yet it hears "info" before a hears "info/vibrate": the shorter path goes
  // first, and registration order counts only within one path.
  Listener* b = MakeListener("b");
  DataTrigger::RegisterValueChange("info", ValueChangeListener::Of(b, &Listener::OnInfo));

  // For "info/vibrate" the prefixes are "info" and then the full path. The callback already sees
  // the new value, and the "appinfor" listener hears nothing because that path is no prefix.
  model->UpdateData(DataPath::INFOVibration, false, [&] {
    heard.push_back("callback vibrate=" + std::string(data->GetPlayerInfo()->vibrate ? "true" : "false"));
    storedDuringListeners = StoredDocument();
  });
  EXPECT_EQ(heard, (std::vector<std::string>{"callback vibrate=false", "a info=record", "b info=record",
                                             "a info/vibrate=false"}));
  // The callback saw vibrate as false in memory while the stored text still said true; the next
  // check finds false, so saving comes last.
  EXPECT_NE(storedDuringListeners.find("\"vibrate\":true"), std::string::npos);
  EXPECT_NE(StoredDocument().find("\"vibrate\":false"), std::string::npos);
}

TEST_F(DataStoreTest, UpdatingARecordWithItselfStillNotifies) {
  Listener* a = MakeListener("a");
  DataTrigger::RegisterValueChange("info", ValueChangeListener::Of(a, &Listener::OnInfo));
  // Passes the live record back to its own place. The store does not compare old with new, so this
  // still counts as an update.
  data->UpdateInfo(data->GetPlayerInfo());
  EXPECT_EQ(heard, std::vector<std::string>{"a info=record"});
}

// One update that must be refused. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct BadUpdate {
  const char* name;
  const char* path;
  DataValue value;
  const char* error;
};
void PrintTo(const BadUpdate& c, std::ostream* os) { *os << c.name; }

class BadUpdateTest : public DataStoreTest, public ::testing::WithParamInterface<BadUpdate> {};

TEST_P(BadUpdateTest, ChangesNothingTellsNobodyAndSavesNothing) {
  Listener* a = MakeListener("a");
  DataTrigger::RegisterValueChange("info", ValueChangeListener::Of(a, &Listener::OnInfo));
  std::string before = StoredDocument();
  // Counted after Boot, which may itself have written, so that only writes by the refused update
  // would show.
  int writes = engine->prefs.Stats().writes;
  bool called = false;
  model->UpdateData(GetParam().path, GetParam().value, [&] { called = true; });
  EXPECT_FALSE(called);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(engine->prefs.Stats().writes, writes);
  // Encodes the tree in memory, which also catches a value that was assigned but not saved.
  EXPECT_EQ(EncodePlayerData(*model->playerData), before);
  EXPECT_TRUE(Logged(GetParam().error));
}

// Each case fails at a different check: an unknown member, an int for a bool, a record of the
// wrong type, a null record pointer, and a path leading through a flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadUpdateTest,
    ::testing::Values(BadUpdate{"UnknownMember", "info/volume", true, "UpdateData: no member \"volume\""},
                      BadUpdate{"WrongType", "info/vibrate", 1, "UpdateData: the value does not fit \"vibrate\""},
                      BadUpdate{"RecordOfAnotherType", "info", std::shared_ptr<DataRecord>(std::make_shared<AppInfor>()),
                                "UpdateData: the value does not fit \"info\""},
                      BadUpdate{"EmptyRecord", "appinfor", std::shared_ptr<DataRecord>(),
                                "UpdateData: the value does not fit \"appinfor\""},
                      BadUpdate{"ThroughAFlag", "info/vibrate/x", true, "UpdateData: \"vibrate\" is not a record"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataStoreTest, ARepeatedListenerRunsPerRegistrationAndOneRemovalTakesAll) {
  Listener* a = MakeListener("a");
  auto listener = ValueChangeListener::Of(a, &Listener::OnInfo);
  DataTrigger::RegisterValueChange("info", listener);
  DataTrigger::RegisterValueChange("info", listener);
  data->UpdateInfo(data->GetPlayerInfo());
  EXPECT_EQ(heard.size(), 2u);
  DataTrigger::UnRegisterValueChange("info", listener);
  data->UpdateInfo(data->GetPlayerInfo());
  // Still 2, so the single removal took both registrations; had one been left, the count would be
  // 3.
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(DataStoreTest, ListenersOfADestroyedObjectAreDroppedNotCalled) {
  Listener* gone = MakeListener("gone");
  DataTrigger::RegisterValueChange("info", ValueChangeListener::Of(gone, &Listener::OnInfo));
  // The registration is left in place on purpose: the update below has to notice by itself that
  // the target is gone.
  Destroy(&gone->gameObject());
  Frames(1);
  data->UpdateInfo(data->GetPlayerInfo());
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace vindra
