#pragma once

// Gives this process a mount namespace of its own, so that whatever a test
// mounts is seen by no other process and goes away with this one, however it
// ends. Call before any thread starts. Does nothing without root.
void MakeMountsPrivate();

// Whether MakeMountsPrivate succeeded: only then may a test mount.
bool MountsArePrivate();
