#pragma once
// Run-time errors of the original language: a number, a description and a
// source. Routines that "set an error trap" catch rt::Error (ado::Error
// derives from it).
#include <stdexcept>
#include <string>

namespace rt {

// Error numbers of the original run time that the system relies on.
enum ErrNumber : long {
    errInvalidProcCall = 5,
    errOverflow = 6,
    errSubscriptOutOfRange = 9,
    errDivByZero = 11,
    errTypeMismatch = 13,
    errBadFileName = 52,
    errFileNotFound = 53,
    errInvalidUseOfNull = 94,
    errObjectRequired = 424,
    errKeyAlreadyAssociated = 457,
};

class Error : public std::runtime_error {
public:
    Error(long number, const std::string& description, const std::string& source = "")
        : std::runtime_error(description), Number(number), Description(description), Source(source) {}
    long Number;
    std::string Description;
    std::string Source;
};

// The description the original run time gives for a number ("Type mismatch").
std::string ErrorText(long number);
[[noreturn]] void Raise(long number, const std::string& description = "", const std::string& source = "");

}  // namespace rt
