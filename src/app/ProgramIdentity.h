#pragma once

// Names the running program to Qt, for what shows its name and version.
void SetProgramIdentity();
