#pragma once

#include <stdexcept>
#include <string>

// An error that ends the running handler. Its text is what the user sees in
// the application's error box (with a full stop added by errorBoxText).
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed file operation, with the text the user is shown. number() is one
// of the causes below, or for any other failure Linux's own error number,
// which may equal one of them (EIO is 5, as AccessDenied is): systemError()
// tells those apart.
class FileError : public AppError {
public:
    // One of the causes below, with its fixed text.
    explicit FileError(int number);
    // A failed system call: Linux's error number mapped onto the causes
    // below, or "I/O error N" with Linux's own number for any other.
    // path is the file the call named, when it named one.
    static FileError fromSystem(int systemError, const char *path = nullptr);
    // A write that stored only part of its block: "Disk full", with the
    // system's reason for stopping when it gave one (0 when it did not).
    static FileError partialWrite(int systemError);

    int number() const noexcept { return number_; }
    // The system's error number where our texts have no word of their own
    // for it ("I/O error 27"), or name only an effect ("Disk full" that the
    // system explained, "Invalid filename" for a missing folder, "File
    // access denied" for a folder); 0 where they have.
    int systemError() const noexcept { return systemError_; }
    // The failure in the system's own words ("File too large", "Is a
    // directory") where our texts have none for it or name only the effect;
    // otherwise the fixed text.
    std::string systemText() const;

    static constexpr int FileNotFound = 2;
    static constexpr int InvalidFilename = 3;
    static constexpr int TooManyOpenFiles = 4;
    static constexpr int AccessDenied = 5;
    static constexpr int ReadBeyondEnd = 100;
    static constexpr int DiskFull = 101;

private:
    FileError(int number, const std::string &text, int systemError)
        : AppError(text), number_(number), systemError_(systemError) {}
    int number_;
    int systemError_ = 0;
};

// An array length, or its size in bytes, that does not fit a signed 32-bit number.
class RangeError : public AppError {
public:
    RangeError() : AppError("Range check error") {}
};

// An array that could not be allocated.
class OutOfMemoryError : public AppError {
public:
    OutOfMemoryError() : AppError("Out of memory") {}
};

// Work that was called off before its end: a load, a summary. Nothing to
// tell the user.
class Cancelled : public AppError {
public:
    Cancelled() : AppError("Cancelled") {}
};

// The text of the error box: a full stop is added when the text's last
// character sorts after the full stop ("File not found" -> "File not found."),
// so a text ending in ".", "!" or ")" stands as it is.
std::string errorBoxText(const std::string &text);
