#pragma once
// The library's module of plain procedures: its error box, its broken-rules
// box, the field-name cleaner and the schema upgrade.
#include <functional>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/ado/Error.h"
#include "platform/runtime/Variant.h"

namespace tol::Globals {

// Critical box "Error Number:<n>" CR LF "Error Message:<d>" CR LF
// "Module:<m>" CR LF "Function:<f>", default caption.
TOL_API void ShowError(long lngErrNumber, const std::string& strErrDescription, const std::string& strModule,
                       const std::string& strFunction);
// A program that tells the library's errors in words of its own takes over
// the box above: the handler gets what the box would show and the kind of
// the error (ErrorKind::Other where the library does not know it). An empty
// handler gives the box back.
using ErrorBox = std::function<void(long lngErrNumber, const std::string& strErrDescription, ado::ErrorKind kind,
                                    const std::string& strModule, const std::string& strFunction)>;
TOL_API void SetErrorBox(ErrorBox handler);
// The box above for the error KeepError kept last (glngErrNumber,
// gstrErrDescription), unless a QuietConflicts is alive and the error was
// caused elsewhere (ado::CausedElsewhere(LastErrorKind())).
TOL_API void ShowKeptError(const std::string& strModule, const std::string& strFunction);

// While one lives on this thread, the library shows no error box for a
// failure that another till or a lost connection caused (a unique key
// taken, a deadlock, a serialization failure, a busy database, the server
// gone): the command that asked for it reads LastErrorKind() after the call
// that gave False and runs again or says what happened in its own words.
// Any other failure still shows its box. They nest.
class TOL_API QuietConflicts {
public:
    QuietConflicts();
    ~QuietConflicts();
    QuietConflicts(const QuietConflicts&) = delete;
    QuietConflicts& operator=(const QuietConflicts&) = delete;
    static bool Active();
};

// Critical box "The following fields must be filled With: " + text.
TOL_API void ShowBrokenRules(const std::string& strBrokenRules);
// The name without any of the twenty characters ~!@#$%^&*()_+.<>\/? and blank.
TOL_API std::string CleanFieldName(const rt::Variant& FieldName);
// The flagged upgrade steps; run by Connect.Connect after a successful open.
// A column that is there already shows the error box, and each step is
// flagged done whatever its changes did.
TOL_API void UpgradeSchema();

// A change of the schema upgrade that the database refused, for want of the
// right to make it (ado::Unwritable): the step's flag, and the error.
struct UpgradeRefusal {
    std::string flag;
    long number = 0;
    std::string description;
};
// The same steps, run quietly by a program on the connection it lent the
// library (which Connect does not upgrade): no box. A step whose change the
// database refused, or that another connection was in the way of, keeps its
// flag unset, so that a later start runs it again; a change that fails
// otherwise is there already, as in UpgradeSchema. The refusals, in step
// order (none when the database took every change).
TOL_API std::vector<UpgradeRefusal> UpgradeSchemaQuietly();
// The flags of those steps, in step order.
TOL_API std::vector<std::string> UpgradeFlags();

}  // namespace tol::Globals
