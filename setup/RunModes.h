// The three things a run of the setup program can do.
#pragma once

// Installed and U given: asks first when A was given, then removes the game.
int RunUninstallMode();

// Installed: the launcher dialog until it quits.
int RunLauncherMode();

// Not installed: the licence, then the setup dialog until it quits; then the
// ReadMe when it was asked for.
int RunSetupMode();
