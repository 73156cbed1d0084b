#pragma once

// Qt's offscreen platform notes on every shown window that it cannot raise it
// or pass on its size hints; these notes are dropped, every other message kept.
void SilenceOffscreenPlatformNotes();
