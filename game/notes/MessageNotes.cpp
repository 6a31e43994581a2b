#include "notes/MessageNotes.h"

void (*g_messageNoteHook)(int row) = nullptr;
