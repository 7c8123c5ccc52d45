// Home menu operations and the label table.
#include "ui/UIMain.h"

#include <array>

#include "core/LoadingSceneMgr.h"
#include "services/AdsControl.h"
#include "ui/ButtonUI.h"

namespace vindra {

namespace {
// Starts scene loads from the home menu behind an interstitial and answers label lookups. Both
// Func_Load_Scene overloads wrap the load in a callback, which goes to AdsControl or, without one,
// runs at once. The label and ordering functions are static and use no state of the controller.
void AfterInterstitial(std::function<void()> next) {
  if (AdsControl* ads = AdsControl::Instance())
    ads->Show_Interstitial(std::move(next));
  else
    next();
}
}  // namespace

void UIMain::Func_Load_Scene(ButtonUI* buttonUI) {
  if (!buttonUI) return;
  // Copies the number now, because the button may be gone when the callback runs.
  AfterInterstitial([number = buttonUI->numberScene] {
    if (LoadingSceneMgr* loader = LoadingSceneMgr::Instance())
      loader->StartCoroutine(loader->LoadSceneByIndexProgress(number, {}));
  });
}

void UIMain::Func_Load_Scene(const std::string& nameLoad) {
  AfterInterstitial([nameLoad] {
    if (LoadingSceneMgr* loader = LoadingSceneMgr::Instance())
      loader->StartCoroutine(loader->LoadSceneByNameProgress(nameLoad, {}));
  });
}

std::string UIMain::ReturnName(int number) {
  static const std::array<const char*, 47> labels = {
      "Cong Tac",       "Bong Bong",      "Xoay",           "Phao Hoa",      "Cat Co",         "Bi Sat",
      "Am thanh hoa tron", "Piano",       "Boc Ngo",        "Phi Dao",       "Slime",          "Pha Do Vat",
      "Song Nuoc",      "Bi da",          "Game Add 1",     "Game Add 2",    "Game Add 3",     "Game Add 4",
      "Game Add 5",     "Game Add 6",     "Game Add 7",     "Phi Tieu",      "Rubic",          "Nem Dia",
      "Number Puzzle",  "Ngat Hoa",       "Lau Kinh",       "Viet Bang",     "Ban Thung",      "Nem Rac",
      "Dap Bong Den",   "Golf",           "Bam But Bi",     "Breathe",       "Lat Bai",        "Domino",
      "Xep Mau",        "Chem Qua",       "Dong Dinh",      "Ao Anh",        "Cat Xa Bong",    "Con lac Newton",
      "Fixget cube",    "Snowball",       "Got But Chi",    "Pin Ball",      "Rang Ca Sau"};
  // Labels count from 1: 1 gives "Cong Tac" and 47 "Rang Ca Sau", while 0 or 48 falls back to 31,
  // "Dap Bong Den". The check must come before the cast, which would turn a negative number into a
  // huge index.
  if (number < 1 || number > static_cast<int>(labels.size())) number = 31;
  return labels[static_cast<size_t>(number - 1)];
}

UIMain::OrderedMap UIMain::ChangePos(const std::string& keyValue, const OrderedMap& dics) {
  // The key is paired with itself, and the value `dics` held for it is dropped: "b" with a→1, b→2
  // gives b→b, a→1.
  OrderedMap result{{keyValue, keyValue}};
  for (const auto& entry : dics)
    if (entry.first != keyValue) result.push_back(entry);
  return result;
}

}  // namespace vindra
