// Builders of the views and dialogs.
#include "ui/ShellTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/procedural/Icons.h"
#include "engine/procedural/ImageCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetKit.h"
#include "ui/BaseDialogAnimation.h"
#include "ui/BaseViewAnimation.h"
#include "ui/Dialog_Message.h"
#include "ui/Dialog_Rate.h"
#include "ui/MySafeArea.h"
#include "ui/PlayView.h"
#include "ui/ShellStyle.h"
#include "ui/StartView.h"

namespace vindra {

namespace {

// Builds the shell's views and dialogs as object trees and registers each builder under a path,
// from which Resources creates them on request. Views start from MakeViewRoot and dialogs from
// MakeDialogRoot, which attach the animation component and set the index; the builders then add
// widgets and return the root object. RegisterShellTemplates must run before ViewMgr::Awake, which
// instantiates the view paths. Positions are canvas units from an anchor with y pointing up, so
// offsets from a top edge are negative.
std::shared_ptr<Texture> Icon(IconKind kind, const char* name) {
  auto draw = [kind] { return MakeIcon(kind, 128, Colors::white); };
  return Texture::Make(*ProceduralImages::Get(std::string("shell icon ") + name, draw), name);
}

// A full-screen view root: a transparency group and no graphic, so it never catches the pointer.
template <class View>
View* MakeViewRoot(const char* name, ViewIndex index, Transform* parent) {
  RectTransform* rect = CreateRect(name, *parent);
  Fill(*rect);
  GameObject& go = rect->gameObject();
  auto* group = go.AddComponent<CanvasGroup>();
  // Starts transparent, so a view is not seen at full strength before its fade in.
  group->alpha = 0;
  auto* animation = go.AddComponent<BaseViewAnimation>();
  animation->canvasGroup = group;
  // Must sit on the root itself: ViewMgr looks for a BaseView on the object the builder returns,
  // not on its children.
  View* view = go.AddComponent<View>();
  view->viewIndex = index;
  view->baseViewAnimation = animation;
  return view;
}

// Draws nothing. ViewMgr::Awake switches to it, so a current view exists before the first real
// screen is asked for.
GameObject* BuildEmptyView(Transform* parent) {
  return &MakeViewRoot<EmptyView>("EmptyView", ViewIndex::EmptyView, parent)->gameObject();
}

GameObject* BuildStartView(Transform* parent) {
  StartView* view = MakeViewRoot<StartView>("StartView", ViewIndex::StartView, parent);
  view->gameObject().AddComponent<MySafeArea>();
  // Below the safe area's top edge the title spans 56 to 136 units and the subtitle 128 to 176, so
  // both fit in the 190 units that the home menu keeps clear of cards.
  MakeLabel("txt_Title", view->transform(), {{0.5f, 1}, {0.5f, 1}, {0, -56}, {640, 80}}, "Vindra 3D",
            ShellStyle::titleSize, ShellStyle::ink, TextAnchor::MiddleCenter, true);
  MakeLabel("txt_Subtitle", view->transform(), {{0.5f, 1}, {0.5f, 1}, {0, -128}, {640, 48}},
            "Pick a toy and breathe out", ShellStyle::bodySize, ShellStyle::softInk);
  return &view->gameObject();
}

// Hands the icon's image back through `icon`, so the caller can swap its picture later. The radius
// of 48 is half the 96-unit size that BuildPlayView passes, which makes the button a circle;
// another size would need another radius.
Button* MakeRoundIconButton(const char* name, Transform& parent, const Placement& at, UiImage*& icon,
                            std::shared_ptr<Texture> picture) {
  // Made before the button so that, as the earlier sibling, it lies behind it.
  MakeShadow(parent, at, 48);
  Button* button = MakeButton(name, parent, at, Color(1, 1, 1, 0.92f), 48);
  icon = MakeIconImage(std::string("icon_") + name, button->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {52, 52}},
                       std::move(picture), ShellStyle::ink);
  return button;
}

GameObject* BuildPlayView(Transform* parent) {
  PlayView* view = MakeViewRoot<PlayView>("PlayView", ViewIndex::PlayView, parent);
  // Both states of each icon are made up front, as PlayView::ShowIcons only switches between them.
  view->_sprite_Sound_On = Icon(IconKind::SoundOn, "sound_on");
  view->_sprite_Sound_Off = Icon(IconKind::SoundOff, "sound_off");
  view->_sprite_Vibration_On = Icon(IconKind::VibrationOn, "vibration_on");
  view->_sprite_Vibration_Off = Icon(IconKind::VibrationOff, "vibration_off");
  view->gameObject().AddComponent<MySafeArea>();
  Transform& bar = view->transform();
  // The home picture never changes, so its image is received here and not kept in the view.
  UiImage* homeIcon = nullptr;
  view->btn_Home = MakeRoundIconButton("btn_Home", bar, {{0, 1}, {0, 1}, {28, -28}, {96, 96}}, homeIcon,
                                       Icon(IconKind::Home, "home"));
  // From the right edge this button covers 28 to 124 units and the sound button starts at 140,
  // leaving a gap of 16. The "on" pictures hold only until On_Setup shows the saved settings.
  view->btn_Vibration = MakeRoundIconButton("btn_Vibration", bar, {{1, 1}, {1, 1}, {-28, -28}, {96, 96}},
                                            view->_iconVibration, view->_sprite_Vibration_On);
  view->btn_Sound = MakeRoundIconButton("btn_Sound", bar, {{1, 1}, {1, 1}, {-140, -28}, {96, 96}}, view->_iconSound,
                                        view->_sprite_Sound_On);
  return &view->gameObject();
}

// A dialog is its card: the panel that scales in and out, with its widgets as direct children.
template <class Dialog>
Dialog* MakeDialogRoot(const char* name, DialogIndex index, Transform* parent, Transform*& panel, vec2 size) {
  // Anchor and pivot are both at the centre, so the card scales about its own middle.
  UiImage* card = MakePanel(name, *parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size}, ShellStyle::paper, 40);
  panel = &card->transform();
  Dialog* dialog = card->gameObject().AddComponent<Dialog>();
  dialog->index = index;
  dialog->baseDialogAnimation = card->gameObject().AddComponent<BaseDialogAnimation>();
  return dialog;
}

Button* MakeTextButton(const char* name, Transform& parent, const Placement& at, const char* text, Color face, Color ink) {
  // Half the height as radius rounds the ends fully: a button 88 high gets 44.
  Button* button = MakeButton(name, parent, at, face, static_cast<int>(at.size.y / 2));
  MakeLabel(std::string("txt_") + name, button->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, at.size}, text,
            ShellStyle::bodySize, ink, TextAnchor::MiddleCenter, true);
  return button;
}

GameObject* BuildRateDialog(Transform* parent) {
  Transform* panel = nullptr;
  // The button listeners below keep this raw pointer. The buttons are children of the dialog's own
  // card, so they go when it goes.
  Dialog_Rate* dialog = MakeDialogRoot<Dialog_Rate>("Dialog_Rate", DialogIndex::DialogRate, parent, panel, {600, 600});
  MakeIconImage("icon_Star", *panel, {{0.5f, 1}, {0.5f, 1}, {0, -40}, {120, 120}},
                Texture::Make(MakeIcon(IconKind::Star, 128, Colors::white), "star"), Hex(0xffc857));
  MakeLabel("txt_Title", *panel, {{0.5f, 1}, {0.5f, 1}, {0, -180}, {540, 64}}, "Enjoying Vindra 3D?",
            ShellStyle::headingSize, ShellStyle::ink, TextAnchor::MiddleCenter, true);
  MakeLabel("txt_Body", *panel, {{0.5f, 1}, {0.5f, 1}, {0, -250}, {520, 110}},
            "A few stars help us make more calm little toys.", ShellStyle::bodySize, ShellStyle::softInk);
  // Measured from the card's bottom, "Later" spans 32 to 112 and this button 128 to 216, so they
  // stay 16 apart.
  MakeTextButton("btn_Rate", *panel, {{0.5f, 0}, {0.5f, 0}, {0, 128}, {380, 88}}, "Rate now", ShellStyle::accent,
                 Colors::white)
      ->onClick.AddListener([dialog] { dialog->RateOnclick(); });
  MakeTextButton("btn_Hide", *panel, {{0.5f, 0}, {0.5f, 0}, {0, 32}, {380, 80}}, "Later", ShellStyle::accentSoft,
                 ShellStyle::ink)
      ->onClick.AddListener([dialog] { dialog->HideRate(); });
  return &dialog->gameObject();
}

GameObject* BuildMessageDialog(Transform* parent) {
  Transform* panel = nullptr;
  auto* dialog = MakeDialogRoot<Dialog_Message>("Dialog_Message", DialogIndex::DialogMessage, parent, panel, {600, 460});
  // Title and body start empty, and the dialog keeps pointers to them and to the close button.
  // Unlike the rate dialog, no click listener is attached here.
  dialog->_txt_Title = MakeLabel("_txt_Title", *panel, {{0.5f, 1}, {0.5f, 1}, {0, -48}, {540, 64}}, "",
                                 ShellStyle::headingSize, ShellStyle::ink, TextAnchor::MiddleCenter, true);
  dialog->_txt_Body = MakeLabel("_txt_Body", *panel, {{0.5f, 1}, {0.5f, 1}, {0, -130}, {520, 180}}, "",
                                ShellStyle::bodySize, ShellStyle::softInk);
  dialog->btn_Close = MakeTextButton("btn_Close", *panel, {{0.5f, 0}, {0.5f, 0}, {0, 40}, {320, 84}}, "Close",
                                     ShellStyle::accent, Colors::white);
  return &dialog->gameObject();
}

}  // namespace

void RegisterShellTemplates() {
  // View paths must equal "View/" plus ViewName of the index, because ViewMgr::Awake builds them
  // that way.
  Resources::Register("View/EmptyView", BuildEmptyView);
  Resources::Register("View/StartView", BuildStartView);
  Resources::Register("View/PlayView", BuildPlayView);
  Resources::Register("Dialog/DialogRate", BuildRateDialog);
  Resources::Register("Dialog/DialogMessage", BuildMessageDialog);
}

}  // namespace vindra
