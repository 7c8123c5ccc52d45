// What widgets write into the dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

// Runs one component's DescribeFields and returns what it wrote. The writer fills the local JSON
// object, and the callback turns a reference to a game object into that object's name.
nlohmann::ordered_json FieldsOf(const Component& c) {
  nlohmann::ordered_json out;
  FieldWriter writer(out, [](const GameObject* o) { return o->name; });
  c.DescribeFields(writer);
  return out;
}

// The state is set first and each component is then dumped on its own. The button shares its
// object with the bar, so its fields are read from the Button and not from the image beside it.
TEST_F(UiTest, WidgetsListTheirStateForTheDump) {
  UiImage* bar = Widget("img_Fill", {100, 50}, {200, 20});
  bar->SetSprite(UiSprites::RoundedRect(8));
  bar->fillAmount = 0.4f;
  auto* label = Widget<Text>("txt_Percent", {100, 100}, {200, 40});
  label->text = "40%";
  auto* button = bar->gameObject().AddComponent<Button>();
  button->interactable = false;
  auto* toggle = Widget("tgl", {10, 10}, {10, 10})->gameObject().AddComponent<Toggle>();
  // The toggle and the slider are set through their silent setters, so the dump is checked without
  // any change callbacks running.
  toggle->SetIsOnWithoutNotify(false);
  auto* slider = Widget("sld", {10, 10}, {10, 10})->gameObject().AddComponent<Slider>();
  slider->SetValueWithoutNotify(0.75f);

  // A 200 by 20 bar centred at (100, 50) has its bottom left at (0, 40). The array holds x, y,
  // width and height.
  EXPECT_EQ(FieldsOf(*bar->GetComponent<RectTransform>())["screenRect"], nlohmann::json::parse("[0, 40, 200, 20]"));
  // The sprite is dumped by name, and the name carries the corner radius passed to RoundedRect.
  EXPECT_EQ(FieldsOf(*bar)["sprite"], "ui_rounded_8");
  // The number is read back as a float, because 0.4f widened to a double is not equal to the
  // double 0.4.
  EXPECT_FLOAT_EQ(FieldsOf(*bar)["fillAmount"].get<float>(), 0.4f);
  EXPECT_EQ(FieldsOf(*label)["text"], "40%");
  EXPECT_EQ(FieldsOf(*button)["interactable"], false);
  EXPECT_EQ(FieldsOf(*toggle)["isOn"], false);
  EXPECT_FLOAT_EQ(FieldsOf(*slider)["value"].get<float>(), 0.75f);
}

}  // namespace
}  // namespace vindra::test
