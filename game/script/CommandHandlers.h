// The handlers of the game's script commands, by family. Each takes the
// engine, the script line, the word count and the words (word 0 the command)
// and returns 1 to end the running block, 0 to go on.
#pragma once

#include "Engine.h"

#define COMMAND_HANDLER(name) int name(Engine* engine, int line, int count, char** words)

// Items (ItemCommands.cpp).
COMMAND_HANDLER(CmdAddItem);
COMMAND_HANDLER(CmdAddInvisibleItem);
COMMAND_HANDLER(CmdRemoveItem);
COMMAND_HANDLER(CmdResurrectItem);
COMMAND_HANDLER(CmdUseItem);
COMMAND_HANDLER(CmdDropItem);
COMMAND_HANDLER(CmdNameItem);
COMMAND_HANDLER(CmdCursorItem);
COMMAND_HANDLER(CmdTakeItem);
COMMAND_HANDLER(CmdAnimateItems);

// General commands (GeneralCommands.cpp).
COMMAND_HANDLER(CmdDisplay);
COMMAND_HANDLER(CmdLock);
COMMAND_HANDLER(CmdUnlock);
COMMAND_HANDLER(CmdConsoleMessage);
COMMAND_HANDLER(CmdMainMenu);
COMMAND_HANDLER(CmdExitGame);
COMMAND_HANDLER(CmdLoadCursors);
COMMAND_HANDLER(CmdLoadLetters);
COMMAND_HANDLER(CmdMouseClip);
COMMAND_HANDLER(CmdExitMouseClip);
COMMAND_HANDLER(CmdCall);
COMMAND_HANDLER(CmdGotoWarp);

// The game context (save/ContextCommands.cpp).
COMMAND_HANDLER(CmdSaveContext);
COMMAND_HANDLER(CmdLoadContext);

// Cursor commands (CursorCommands.cpp).
COMMAND_HANDLER(CmdSpriteCursor);
COMMAND_HANDLER(CmdCursorSet);

// Numbered sprites (NumberedSprites.cpp).
COMMAND_HANDLER(CmdSpriteLoadV);
COMMAND_HANDLER(CmdSpriteWarpV);
COMMAND_HANDLER(CmdSpriteScreenV);

// Animation watches (AnimWatches.cpp).
COMMAND_HANDLER(CmdListenAnim);
COMMAND_HANDLER(CmdStopListenAnim);

// Sounds, music, movies and messages (SoundCommands.cpp).
COMMAND_HANDLER(CmdDisplayMessage);
COMMAND_HANDLER(CmdPlaySound);
COMMAND_HANDLER(CmdStopSound);
COMMAND_HANDLER(CmdPlayMusic);
COMMAND_HANDLER(CmdStopMusic);
COMMAND_HANDLER(CmdPlayMovie);

// Gauge and timers (GaugeTimerCommands.cpp).
COMMAND_HANDLER(CmdGaugeShow);
COMMAND_HANDLER(CmdGaugeHide);
COMMAND_HANDLER(CmdTimerStart);
COMMAND_HANDLER(CmdTimerStop);

// Puzzles (PuzzleCommands.cpp).
COMMAND_HANDLER(CmdCreatePuzzle);
COMMAND_HANDLER(CmdPuzzleSolution);
COMMAND_HANDLER(CmdSetPuzzle);
