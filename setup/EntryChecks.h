// The checks at the start of the setup program, before it picks its mode.
#pragma once

class InstallState;

// When another run's setup or launcher dialog (titled row 0) exists, restores
// it if minimized, brings it to the foreground and returns true.
bool BringRunningSetupForward();

// Sets state.isNT from the system version; a failed query shows a box and
// counts as the NT family, the only one still made.
void QuerySystemVersion(InstallState& state);

// On the NT family, shows row 24 (in every mode) and returns false when the
// user may not create a folder below the program-files folder.
bool CheckAdministratorRights(const InstallState& state);
