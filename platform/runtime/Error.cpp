/*
 * Supplies the text for a run-time error number and throws the error as an rt::Error, the
 * exception that error traps catch. The number travels with it unchanged, whether or not the table
 * knows it.
 */
#include "platform/runtime/Error.h"

namespace rt {

// The table reaches beyond ErrNumber: 7 and 70 have a text here but no enumerator. A number
// without a case gets the general text, so the result is never empty.
std::string ErrorText(long number) {
    switch (number) {
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 94: return "Invalid use of Null";
    case 424: return "Object required";
    case 429: return "ActiveX component can't create object";
    case 438: return "Object doesn't support this property or method";
    case 457: return "This key is already associated with an element of this collection";
    default: return "Application-defined or object-defined error";
    }
}

// An empty description counts as none given: Raise(errDivByZero) carries "Division by zero".
void Raise(long number, const std::string& description, const std::string& source) {
    throw Error(number, description.empty() ? ErrorText(number) : description, source);
}

}  // namespace rt
