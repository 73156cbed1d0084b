#pragma once

#include <QString>

// Names that hold what a student's folder should not: pipes, device nodes and
// links made by the system's own calls.

bool RunsAsRoot();

bool MakePipe(const QString& path);

// A device node of the test's own, like /dev/null: needs root.
bool MakeNullDevice(const QString& path);

bool MakeHardLink(const QString& existing, const QString& link);

// Opens what path holds for reading and writing without waiting, and writes a
// line into it: a reader of a pipe then gets data at once instead of waiting
// for a writer. Nothing when it cannot be opened; closed when it goes.
class LineWaitingAt {
public:
    explicit LineWaitingAt(const QString& path);
    ~LineWaitingAt();
    LineWaitingAt(const LineWaitingAt&) = delete;
    LineWaitingAt& operator=(const LineWaitingAt&) = delete;

    // Whether the line was written.
    bool IsWaiting() const { return written_; }

private:
    int fd_ = -1;
    bool written_ = false;
};

// A reader held open on the pipe at path, without waiting for a writer, so
// that a write into the pipe shows instead of blocking the writer.
class PipeReader {
public:
    explicit PipeReader(const QString& path);
    ~PipeReader();
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // Whether anything was written into the pipe since.
    bool ReceivedAnything();

private:
    int fd_ = -1;
};
