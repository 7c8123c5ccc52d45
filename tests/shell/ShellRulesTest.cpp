// Small rules of the shell: the resolution table, the toy labels and the ordered map move.
#include <gtest/gtest.h>

#include "core/BootMgr.h"
#include "ui/UIMain.h"

namespace vindra {
namespace {

// Checks pure static functions with fixed inputs, without booting a shell or sharing any state.
TEST(ShellRulesTest, ScreensWiderThan720RenderAt720WideWithTheHeightTruncated) {
  struct Case {
    ivec2 screen, expected;
  };
  // 1000x1999 scales to 1999 * 720 / 1000 = 1439.28, which becomes 1439. A width of 720 or less is
  // left as it is.
  for (const Case& c : {Case{{1080, 2340}, {720, 1560}}, Case{{1080, 1920}, {720, 1280}}, Case{{720, 1280}, {720, 1280}},
                        Case{{600, 1000}, {600, 1000}}, Case{{1000, 1999}, {720, 1439}}})
    EXPECT_EQ(BootMgr::ResolutionFor(c.screen), c.expected) << c.screen.x << "x" << c.screen.y;
}

TEST(ShellRulesTest, ToyLabelsAndTheirFallback) {
  EXPECT_EQ(UIMain::ReturnName(1), "Cong Tac");
  EXPECT_EQ(UIMain::ReturnName(11), "Slime");
  EXPECT_EQ(UIMain::ReturnName(47), "Rang Ca Sau");
  EXPECT_EQ(UIMain::ReturnName(0), "Dap Bong Den");
  // 0 and 48 lie just outside the numbered labels and share one fallback; a text argument comes
  // back unchanged.
  EXPECT_EQ(UIMain::ReturnName(48), "Dap Bong Den");
  EXPECT_EQ(UIMain::ReturnName("Slime"), "Slime");
}

TEST(ShellRulesTest, ChangePosPutsTheKeyFirstAndKeepsTheRestInOrder) {
  UIMain::OrderedMap dics{{"a", "1"}, {"b", "2"}, {"c", "3"}};
  // The moved entry also loses its old value: "2" becomes the key itself. An absent key is added,
  // giving 3 + 1 entries.
  EXPECT_EQ(UIMain::ChangePos("b", dics), (UIMain::OrderedMap{{"b", "b"}, {"a", "1"}, {"c", "3"}}));
  EXPECT_EQ(UIMain::ChangePos("z", dics).front(), (std::pair<std::string, std::string>{"z", "z"}));
  EXPECT_EQ(UIMain::ChangePos("z", dics).size(), 4u);
}

}  // namespace
}  // namespace vindra
