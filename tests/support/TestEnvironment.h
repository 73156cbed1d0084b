#pragma once

#include <QString>

// The folder of the test run's own print scheduler (scripts/private-cups).
QString TestCupsFolder();

// Keeps this test process and those it starts off the machine's settings and
// printers, however it was started: no print queue is reached unless a test
// points CUPS_SERVER at the run's own scheduler, neither the machine's nor the
// user's printing settings are read, the home folder is one of the build, and
// on Linux mounts are the process's own (platform/PrivateMounts.h). Call first
// in main.
void IsolateFromTheMachine();
