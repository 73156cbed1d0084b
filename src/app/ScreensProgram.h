#pragma once

// The name of the program with the screens, which lies beside brav4student in
// the build and in libexec/brav4student/ when installed.
inline constexpr char kScreensProgramName[] = "brav4student-screens";

// Replaces this process with the screens program of the running one, with the
// same arguments. Returns only when that fails, after saying why on
// standard error, with the exit status for a failure.
int ExecScreensProgram(char** argv);
