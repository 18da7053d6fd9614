#pragma once
// SysVar: the name/value store in [system variabel], read and written with
// plain statements over the shared connection. The schema upgrade keeps its
// step flags here.
#include <string>
#include "platform/Export.h"
#include "platform/ado/Connection.h"

namespace tol::SysVar {

// The variable's value; empty when there is no such row (or its value is
// Null or empty). A statement that fails raises to the caller.
TOL_API std::string GetVar(const std::string& name);
TOL_API std::string ReadVar(const std::string& name);
// Inserts the variable (VarLen the value's length, Keterangan "nil"), or when
// that fails changes the value of the known one. Never reports.
TOL_API void SetVar(const std::string& name, const std::string& value);
// Changes VarValue only. A failing statement raises to the caller.
TOL_API void UpdateVar(const std::string& name, const std::string& value);

// The same on a given connection (a program's own, or a second till's).
TOL_API std::string ReadVar(const std::string& name, ado::Connection& conn);
TOL_API void SetVar(const std::string& name, const std::string& value, ado::Connection& conn);
TOL_API void UpdateVar(const std::string& name, const std::string& value, ado::Connection& conn);

// ReadVar in two halves, for a caller that sends the read together with
// statements of its own: the statement, and the value it read.
TOL_API std::string ReadVarSql(const std::string& name);
TOL_API std::string VarValue(ado::Recordset& read);
// UpdateVar's statement, for a caller that sends it its own way.
TOL_API std::string UpdateVarSql(const std::string& name, const std::string& value);

}  // namespace tol::SysVar
