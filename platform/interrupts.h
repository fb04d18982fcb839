#pragma once

// How an interrupt (SIGINT, SIGTERM or SIGHUP) ends a program that asked
// for it: at once, by that signal, so that shells and xargs see it, but
// never in the middle of a step that must be whole (a result written, a
// temporary file made and noted): such a step ends first. Before the
// program dies, the temporary files still noted are removed.
void endWholeOnInterrupt();

// A step an interrupt does not cut. Steps are short (a system call or two),
// so an interrupt waits for them; a thread that starts one after the
// interrupt came waits for the end instead.
class WholeStep {
public:
    // A step that may wait on a system call (a write into a full pipe):
    // an interrupt wakes that call, which then fails with EINTR, so that the
    // step can end at once when nothing of it was done yet.
    enum class Wait { Never, MayWait };
    explicit WholeStep(Wait wait = Wait::Never);
    ~WholeStep();
    WholeStep(const WholeStep &) = delete;
    WholeStep &operator=(const WholeStep &) = delete;

private:
    bool mayWait_;
};

// Whether an interrupt came: a step that may wait asks after EINTR.
bool interruptCame() noexcept;

// The temporary file the calling thread is making, name in the open folder
// whose descriptor is given, to be removed if the program is interrupted
// before it is forgotten. Note it in the same whole step that makes the
// file, and keep the folder open until it is forgotten. Safe in a signal
// handler.
void noteTemporaryFile(int folder, const char *name) noexcept;
void forgetTemporaryFile() noexcept;
