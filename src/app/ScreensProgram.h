#pragma once

// The name of the program with the screens, which lies beside brav4student in
// the build and in libexec/brav4student/ when installed.
inline constexpr char kScreensProgramName[] = "brav4student-screens";

// Runs the screens program in place of this one, with the same arguments:
// replaces this process, or on Windows starts it and returns its exit status.
// When it cannot be started, says why on standard error and returns the exit
// status for a failure.
int ExecScreensProgram(char** argv);
