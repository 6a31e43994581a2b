// Waiting for the copy worker without blocking the dialogs it updates.
#pragma once

#include <windows.h>

// Returns when thread has ended, dispatching the calling thread's messages
// meanwhile: the worker sets dialog texts synchronously and would otherwise
// block.
void WaitDispatching(HANDLE thread);
