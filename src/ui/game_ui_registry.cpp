/*
 * Tells the engine which interface components templates can use, under which names, and which
 * members they can reach. RegisterGameUiComponents is the entry point: it registers a few small
 * components itself, calls registrars declared in other headers, then runs the local helpers for
 * menus, level picker, options and tutorials. Each entry pairs a string with a member pointer:
 * Field for values, Operation for methods to call, Event for events to connect. Templates refer to
 * the strings, so a changed string has to be changed in them too.
 */
#include "ui/game_ui_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "localisation/get_translated_text.h"
#include "ui/canvas_panel_animation.h"
#include "ui/character_preview_image.h"
#include "ui/end_panels_registry.h"
#include "ui/game_mode_panel_button.h"
#include "ui/game_mode_panel_controller.h"
#include "ui/main_menu_controller.h"
#include "ui/menu_buttons.h"
#include "ui/menu_icons.h"
#include "ui/mode_icons.h"
#include "ui/mode_unlocked_panel_controller.h"
#include "ui/options_panel_controller.h"
#include "ui/panels_registry.h"
#include "ui/restart_button.h"
#include "ui/tutorial_controller.h"
#include "ui/tutorials_controller.h"
#include "ui/ui_current_level.h"
#include "ui/ui_level_picker.h"
#include "ui/ui_level_section.h"
#include "ui/ui_level_tile.h"
#include "ui/ui_level_tile_container.h"
#include "ui/ui_new_level_soon_animation.h"
#include "ui/ui_options_toggle.h"
#include "ui/ui_rate_us_panel.h"
#include "ui/ui_rate_us_star.h"

namespace {

// Covers the main menu, the mode list with its buttons, the mode-unlocked panel and the new-levels
// animation. The using directive stays inside the function so that engine names do not spread over
// the rest of the file.
void RegisterMenus() {
  using namespace engine;
  // modePanel, skinsPanel, levelPicker and optionsPanel may stay unset, since the controller
  // checks each one before instantiating it. openModes has no entry because it is a static flag
  // set from code before the menu loads.
  RegisterComponent<MainMenuController>("MainMenuController")
      .Field("newLevelsPopUp", &MainMenuController::newLevelsPopUp)
      .Field("modePanel", &MainMenuController::modePanel)
      .Field("skinsPanel", &MainMenuController::skinsPanel)
      .Field("levelPicker", &MainMenuController::levelPicker)
      .Field("optionsPanel", &MainMenuController::optionsPanel)
      .Field("buttonsCanvasGroup", &MainMenuController::buttonsCanvasGroup)
      .Field("objectsToDeactivateOnSkinShopMenu", &MainMenuController::objectsToDeactivateOnSkinShopMenu)
      .Operation("OnPlayButtonPressed", &MainMenuController::OnPlayButtonPressed)
      .Operation("GameModeButtonClicked", &MainMenuController::GameModeButtonClicked)
      .Operation("OnSkinsMenuButtonPressed", &MainMenuController::OnSkinsMenuButtonPressed)
      .Operation("OnLevelsButtonPressed", &MainMenuController::OnLevelsButtonPressed)
      .Operation("OnOptionsButtonPressed", &MainMenuController::OnOptionsButtonPressed)
      .Operation("HideMenuButtons", &MainMenuController::HideMenuButtons)
      .Operation("ShowMenuButtons", &MainMenuController::ShowMenuButtons);
  // screeWidth is left out because Start measures it and would overwrite a template's value.
  // OnModeSelected is left out because Start subscribes it to the buttons in code.
  RegisterComponent<GameModePanelController>("GameModePanelController")
      .Field("ShadowPanel", &GameModePanelController::ShadowPanel)
      .Field("ScalableContent", &GameModePanelController::ScalableContent)
      .Field("newLevelsSoonAsset", &GameModePanelController::newLevelsSoonAsset)
      .Operation("OnBackAction", &GameModePanelController::OnBackAction);
  // Awake checks each reference before use, so a button may leave out parts it does not show.
  // onGameModeSelected is an Event, which lets a template connect calls of its own beside the
  // panel controller's subscription. ButtonClicked raises it with gameModeData, so that field
  // decides which mode a press starts.
  RegisterComponent<GameModePanelButton>("GameModePanelButton")
      .Field("gameModeData", &GameModePanelButton::gameModeData)
      .Field("modeIcon", &GameModePanelButton::modeIcon)
      .Field("unlockedModePanel", &GameModePanelButton::unlockedModePanel)
      .Field("lockedModePanel", &GameModePanelButton::lockedModePanel)
      .Field("unlockedModeName", &GameModePanelButton::unlockedModeName)
      .Field("lockedModeName", &GameModePanelButton::lockedModeName)
      .Field("modeProgressText", &GameModePanelButton::modeProgressText)
      .Field("unlockModeProgressText", &GameModePanelButton::unlockModeProgressText)
      .Field("button", &GameModePanelButton::button)
      .Field("modeLockedSection", &GameModePanelButton::modeLockedSection)
      .Event("onGameModeSelected", &GameModePanelButton::onGameModeSelected)
      .Operation("ButtonClicked", &GameModePanelButton::ButtonClicked);
  // OnBackAction is also registered by the mode panel, the level picker and the options panel, so
  // a close control is wired the same way on all four and only the component name differs.
  RegisterComponent<ModeUnlockedPanelController>("ModeUnlockedPanelController")
      .Field("gameMode", &ModeUnlockedPanelController::gameMode)
      .Field("gameModeName", &ModeUnlockedPanelController::gameModeName)
      .Field("panelAnimation", &ModeUnlockedPanelController::panelAnimation)
      .Operation("OnGoToModeButtonPressed", &ModeUnlockedPanelController::OnGoToModeButtonPressed)
      .Operation("OnBackAction", &ModeUnlockedPanelController::OnBackAction);
  // The strings repeat the members' exact spelling, contractRectTransform included, and templates
  // have to use them as written.
  RegisterComponent<UI_NewLevelSoonAnimation>("UI_NewLevelSoonAnimation")
      .Field("alphaCanvasGroup", &UI_NewLevelSoonAnimation::alphaCanvasGroup)
      .Field("contractRectTransform", &UI_NewLevelSoonAnimation::contractRectTransform)
      .Field("closeButtonRectTransform", &UI_NewLevelSoonAnimation::closeButtonRectTransform)
      .Operation("FadeIn", &UI_NewLevelSoonAnimation::FadeIn)
      .Operation("FadeOut", &UI_NewLevelSoonAnimation::FadeOut);
}

// Goes from the outside in: the picker, a section, the tile container, then the tile.
// InitializeLevelPicker needs no entry, as the main menu calls it from code right after
// instantiating the picker.
void RegisterLevelPicker() {
  using namespace engine;
  // ShadowPanel and ScalableContent are also names on GameModePanelController. Each chain
  // describes one component, so the repeat does no harm.
  RegisterComponent<UI_LevelPicker>("UI_LevelPicker")
      .Field("sectionTemplate", &UI_LevelPicker::sectionTemplate)
      .Field("moreLevelsTemplate", &UI_LevelPicker::moreLevelsTemplate)
      .Field("UI_LevelsVerticalLine", &UI_LevelPicker::UI_LevelsVerticalLine)
      .Field("scroll", &UI_LevelPicker::scroll)
      .Field("ShadowPanel", &UI_LevelPicker::ShadowPanel)
      .Field("ScalableContent", &UI_LevelPicker::ScalableContent)
      .Field("TopPanel", &UI_LevelPicker::TopPanel)
      .Operation("PositionChanged", &UI_LevelPicker::PositionChanged)
      .Operation("ExitLvlPicker", &UI_LevelPicker::ExitLvlPicker)
      .Operation("OnBackAction", &UI_LevelPicker::OnBackAction);
  // Only fields are listed, so a template can fill a section in but has no method to call on it.
  RegisterComponent<UI_LevelSection>("UI_LevelSection")
      .Field("slotTemplate", &UI_LevelSection::slotTemplate)
      .Field("buttonsHolder", &UI_LevelSection::buttonsHolder)
      .Field("sectionName", &UI_LevelSection::sectionName)
      .Field("worldIdText", &UI_LevelSection::worldIdText);
  // normalTile here and NormalTile on UI_LevelTile differ only in their first letter but belong to
  // different components, so a template has to match the case.
  RegisterComponent<UI_LevelTileContainer>("UI_LevelTileContainer")
      .Field("normalTile", &UI_LevelTileContainer::normalTile)
      .Field("gateTile", &UI_LevelTileContainer::gateTile);
  // The three colours are fields, so tiles can be restyled in the template without touching code.
  // OnLevelPressed is the one call a tile offers.
  RegisterComponent<UI_LevelTile>("UI_LevelTile")
      .Field("NormalTile", &UI_LevelTile::NormalTile)
      .Field("LevelNumber", &UI_LevelTile::LevelNumber)
      .Field("LockedTile", &UI_LevelTile::LockedTile)
      .Field("LockImage", &UI_LevelTile::LockImage)
      .Field("UnlockedColor", &UI_LevelTile::UnlockedColor)
      .Field("BasicColor", &UI_LevelTile::BasicColor)
      .Field("FullStarColor", &UI_LevelTile::FullStarColor)
      .Operation("OnLevelPressed", &UI_LevelTile::OnLevelPressed);
}

// Covers the switch, the options panel that refers to three of them, and the rating panel with its
// stars.
void RegisterOptions() {
  using namespace engine;
  // OnToggle is entered as an Event and not a Field, because templates connect calls to it instead
  // of giving it a value.
  RegisterComponent<UI_OptionsToggle>("UI_OptionsToggle")
      .Field("ToggleButton", &UI_OptionsToggle::ToggleButton)
      .Field("PinMotionRange", &UI_OptionsToggle::PinMotionRange)
      .Field("PinMotionTime", &UI_OptionsToggle::PinMotionTime)
      .Field("PinTransform", &UI_OptionsToggle::PinTransform)
      .Field("PinOverlay", &UI_OptionsToggle::PinOverlay)
      .Field("BgOverlay", &UI_OptionsToggle::BgOverlay)
      .Field("ToggleLabel", &UI_OptionsToggle::ToggleLabel)
      .Field("TextColor_Disabled", &UI_OptionsToggle::TextColor_Disabled)
      .Field("TextColor_Enabled", &UI_OptionsToggle::TextColor_Enabled)
      .Event("OnToggle", &UI_OptionsToggle::OnToggle);
  // The sound, music and vibration operations each declare one parameter, named "on". The wording
  // differs between the halves of a pair: the field is hapticToggle while the operation is
  // VibrationOnOff.
  RegisterComponent<OptionsPanelController>("OptionsPanelController")
      .Field("label", &OptionsPanelController::label)
      .Field("privacyText", &OptionsPanelController::privacyText)
      .Field("rateText", &OptionsPanelController::rateText)
      .Field("ourGamesText", &OptionsPanelController::ourGamesText)
      .Field("musicToggle", &OptionsPanelController::musicToggle)
      .Field("soundToggle", &OptionsPanelController::soundToggle)
      .Field("hapticToggle", &OptionsPanelController::hapticToggle)
      .Field("shadowPanel", &OptionsPanelController::shadowPanel)
      .Field("scalableContent", &OptionsPanelController::scalableContent)
      .Operation("SoundOnOff", &OptionsPanelController::SoundOnOff, {Param("on", true)})
      .Operation("MusicOnOff", &OptionsPanelController::MusicOnOff, {Param("on", true)})
      .Operation("VibrationOnOff", &OptionsPanelController::VibrationOnOff, {Param("on", true)})
      .Operation("OnPrivatePolicyButton", &OptionsPanelController::OnPrivatePolicyButton)
      .Operation("OnRateAppButton", &OptionsPanelController::OnRateAppButton)
      .Operation("OurGamesPressed", &OptionsPanelController::OurGamesPressed)
      .Operation("OnOptionExit", &OptionsPanelController::OnOptionExit)
      .Operation("OnBackAction", &OptionsPanelController::OnBackAction);
  // There is no field for the stars here; a star is a component of its own, registered next.
  RegisterComponent<UI_RateUsPanel>("UI_RateUsPanel")
      .Field("fadeGroup", &UI_RateUsPanel::fadeGroup)
      .Field("ratePanel", &UI_RateUsPanel::ratePanel)
      .Field("thanksPanel", &UI_RateUsPanel::thanksPanel)
      .Field("rateBtn", &UI_RateUsPanel::rateBtn)
      .Field("rateBtnText", &UI_RateUsPanel::rateBtnText)
      .Operation("OnRateButtonClicked", &UI_RateUsPanel::OnRateButtonClicked)
      .Operation("OnOkButtonClicked", &UI_RateUsPanel::OnOkButtonClicked)
      .Operation("OnCloseButtonClicked", &UI_RateUsPanel::OnCloseButtonClicked);
  // id is template data, so several stars can share this class and still be told apart. The
  // sprites and colours come in pairs, one for the empty and one for the clicked look.
  RegisterComponent<UI_RateUsStar>("UI_RateUsStar")
      .Field("id", &UI_RateUsStar::id)
      .Field("starImg", &UI_RateUsStar::starImg)
      .Field("emptyStar", &UI_RateUsStar::emptyStar)
      .Field("clickedStar", &UI_RateUsStar::clickedStar)
      .Field("emptyColor", &UI_RateUsStar::emptyColor)
      .Field("clickedColor", &UI_RateUsStar::clickedColor)
      .Operation("OnPlayerClicked", &UI_RateUsStar::OnPlayerClicked);
}

void RegisterTutorials() {
  using namespace engine;
  // TutorialData is plain data and not a component, hence RegisterRecord, though its fields are
  // named in the same way.
  RegisterRecord<TutorialData>("TutorialData")
      .Field("gameMode", &TutorialData::gameMode)
      .Field("worldId", &TutorialData::worldId)
      .Field("levelId", &TutorialData::levelId)
      .Field("tutorialObject", &TutorialData::tutorialObject);
  // Mind the one-letter difference: TutorialsController carries the tutorials field, while
  // TutorialController, registered next, has the panel and its OK button.
  RegisterComponent<TutorialsController>("TutorialsController").Field("tutorials", &TutorialsController::tutorials);
  RegisterComponent<TutorialController>("TutorialController")
      .Field("backgroundImage", &TutorialController::backgroundImage)
      .Field("tutorialPanel", &TutorialController::tutorialPanel)
      .Operation("OnOkButtonPressed", &TutorialController::OnOkButtonPressed);
}

}  // namespace

// A new interface component has to be registered in a function reached from here. The local
// helpers have internal linkage, so nothing outside this file can call them.
void RegisterGameUiComponents() {
  using namespace engine;
  RegisterMenuIcons();
  // Registered on top of the engine's Graphic, the only entry in this file that names a base.
  // SpawnCharacter also writes the character field at run time, replacing whatever the template
  // gave.
  RegisterComponent<CharacterPreviewImage>("CharacterPreviewImage")
      .Base<Graphic>()
      .Field("character", &CharacterPreviewImage::character)
      .Field("unitsPerHeight", &CharacterPreviewImage::unitsPerHeight);
  // Has no data to fill in: BackToMenu looks for the game controller itself and loads the menu
  // scene directly only when there is none.
  RegisterComponent<BackToMenuButton>("BackToMenuButton").Operation("BackToMenu", &BackToMenuButton::BackToMenu);
  RegisterComponent<RestartButton>("RestartButton").Operation("OnRestart", &RestartButton::OnRestart);
  // Listed without fields or operations, so a template can attach it but has nothing to set or
  // call on it.
  RegisterComponent<UI_CurrentLevel>("UI_CurrentLevel");
  RegisterPanelComponents();
  // The win and lose panels have their own registrar, so their entries belong there and not in the
  // helpers above.
  RegisterEndPanelComponents();
  RegisterModeIcons();
  RegisterMenus();
  RegisterLevelPicker();
  RegisterOptions();
  RegisterTutorials();
}
