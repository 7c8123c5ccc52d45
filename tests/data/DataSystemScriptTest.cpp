// Saving and loading one object to a named file in the data directory.
#include <gtest/gtest.h>

#include <fstream>

#include "ShellDataFixture.h"
#include "data/DataSystemScript.h"

namespace vindra {

// A small record with a text, an integer and a list of decimals is saved through DataSystemScript
// and loaded back by file name. The other tests load a missing file, unreadable bytes and a file
// holding another type, each of which must give an empty optional.
struct Keepsake {
  std::string name;
  int count = 0;
  std::vector<double> marks;
};
// Generates the JSON conversions as free functions, which are found through Keepsake's namespace,
// so the macro has to stay in that namespace. A field left out of the list would not be saved.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Keepsake, name, count, marks)

namespace {

class DataSystemScriptTest : public test::ShellDataFixture {};

TEST_F(DataSystemScriptTest, AnObjectComesBackAsSaved) {
  DataSystemScript::SaveData(Keepsake{"shell", 3, {0.5, 2}}, "keepsake.bin");
  std::optional<Keepsake> loaded = DataSystemScript::LoadData<Keepsake>("keepsake.bin");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "shell");
  EXPECT_EQ(loaded->count, 3);
  EXPECT_EQ(loaded->marks, (std::vector<double>{0.5, 2}));
}

TEST_F(DataSystemScriptTest, AMissingFileIsLoggedAndGivesNothing) {
  EXPECT_FALSE(DataSystemScript::LoadData<Keepsake>("nothing.bin"));
  EXPECT_TRUE(Logged("Save file not found"));
}

TEST_F(DataSystemScriptTest, ADamagedFileOrAnotherTypeGivesNothing) {
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // load.
  std::ofstream(dir / "damaged.bin") << "\xff\x01not cbor";
  EXPECT_FALSE(DataSystemScript::LoadData<Keepsake>("damaged.bin"));
  EXPECT_TRUE(Logged("Save file damaged.bin is damaged"));
  // This file is well formed but holds a bare text, so it is the conversion to Keepsake that must
  // fail.
  DataSystemScript::SaveData(std::string("text"), "text.bin");
  EXPECT_FALSE(DataSystemScript::LoadData<Keepsake>("text.bin"));
}

}  // namespace
}  // namespace vindra
