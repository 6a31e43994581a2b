// The five steps of the setup dialog: language, type, folder, confirmation, copy.
#pragma once

class InstallState;

// Does the state's current step with the list selection (steps 0 and 1), then
// moves the enabled row on. 0 when done; 1 when the user declined at step 3;
// -4 no language (step 0); -5 no install type (step 1); -6 the copy worker
// could not be started (step 4); -1 a step above 4.
int AdvanceStep(InstallState& state, int silent, int selection);
