// The indices of the game's screens and confirmation popups, as the game
// object builds them and the level scripts name them (DISPLAY).
#pragma once

const int kScreenMainMenu = 0;      ///< MainMenu
const int kScreenInventoryBar = 1;  ///< InventoryButtonScreen: the inventory button alone
const int kScreenGameBar = 2;       ///< InterfaceScreen: notebook and inventory buttons
const int kScreenGeneralMenu = 3;   ///< GeneralMenu
const int kScreenOptionsMenu = 4;   ///< OptionsMenu
const int kScreenLoadMenu = 5;      ///< the load menu
const int kScreenSaveMenu = 6;      ///< the save menu
const int kScreenInventory = 7;     ///< InventoryScreen
const int kScreenLetters = 8;       ///< LettersScreen
const int kScreenNotes = 9;         ///< the notes screen
const int kScreenBlank = 10;        ///< BlankScreen: only the panorama
const int kScreenCount = 11;

const int kPopupQuit = 0;      ///< quit the game
const int kPopupLoad = 1;      ///< load the chosen game
const int kPopupSave = 2;      ///< save over the chosen game
const int kPopupCount = 3;
