// The copy worker: installs the chosen rows of the file list, then the
// shortcuts and the records of the installation.
#pragma once

// The worker thread (started with the runtime's thread start; argument
// unused). Reads g_installState and g_workerSilent, reports into
// g_mainDialog; returns 0.
unsigned __stdcall CopyThreadProc(void* argument);
