#pragma once

// Under a file-size limit (ulimit -f) the system kills a process that writes
// past it, leaving half a file. With the signal ignored the write fails with
// EFBIG instead, which the program reports as a full disk, and every output
// file is replaced whole or not at all. Both programs call this first.
void KeepRunningAtFileSizeLimit();
