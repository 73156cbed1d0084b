#pragma once

#include <functional>

// Runs work in a child process and returns what it returned (0 to 255), or -1
// when the child could not be set up or died. Only plain values cross back:
// the child may not use the test framework's assertions.
//
// As a user who is not root, for permissions as a student meets them (root
// passes every permission check): the child drops to the user nobody. Folders
// that it must reach need to be open to others.
int RunAsUnprivilegedUser(const std::function<int()>& work);

// With a file-size limit of limitBytes and SIGXFSZ ignored, as under ulimit -f
// in a program that ignores the signal.
int RunWithFileSizeLimit(long limitBytes, const std::function<int()>& work);
