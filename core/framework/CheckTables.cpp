/*
 * Probes and changes tables by running SQL over the shared connection and, for the probes, taking
 * an exception as the answer "no". Exist comes first, because it stores the table name that the
 * later calls put into their statements or use to select a script. Create and Add look the name up
 * in their script lists and hand the match to Run, where the script itself decides what an error
 * does.
 */
#include "core/framework/CheckTables.h"

#include "core/framework/Globals.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/TableScripts.h"
#include "platform/win/Dialogs.h"

namespace tol {

namespace {

// The comparison is exact, letter case included, and the first script that lists the name wins.
// The result points into the given list, so that list must outlive it; nullptr means no match.
const TableScript* Select(const std::vector<TableScript>& scripts, const std::string& name) {
    for (const auto& s : scripts)
        for (const char* selector : s.selectors)
            if (name == selector) return &s;
    return nullptr;
}

void Run(const TableScript& script) {
    try {
        // A script stops at its first failing statement.
        for (const char* sql : script.statements) gobjConnection->Execute(sql);
    } catch (const std::exception& e) {
        // Only Raise lets the caller learn of the failure. With the other two Run returns
        // normally, although the statements after the failing one were not run.
        switch (script.onError) {
        case TableScript::OnError::Raise: throw;
        case TableScript::OnError::Ignore: break;
        case TableScript::OnError::ShowBox:
            Globals::ShowError(ErrNumberOf(e), ErrDescriptionOf(e), "AT_PurchaseOrderLineitems", "Tol_Base");
            break;
        }
    }
}

}  // namespace

bool CheckTables::Exist(const std::string& TableName, const std::string&) {
    // Stored before the probe, so the name stays current when the answer is False and Create can
    // then build that table.
    mstrTableName = TableName;
    try {
        // The answer depends on the query running, not on its count: an empty table gives True,
        // and an error of another kind, such as a closed connection, gives False.
        gobjConnection->Execute("Select count(1) from [" + mstrTableName + "]");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CheckTables::ExistField(const std::string& FieldName) {
    try {
        gobjConnection->Execute("select top 1 [" + FieldName + "] from [" + mstrTableName + "] ");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CheckTables::Create() {
    if (const TableScript* s = Select(CreationScripts(), mstrTableName))
        Run(*s);
    else
        win::MsgBox("Table name " + mstrTableName + " not defined.", win::vbExclamation);
}

void CheckTables::Add() {
    if (const TableScript* s = Select(AlterationScripts(), mstrTableName)) Run(*s);
}

std::string CheckTables::AddFieldSql(const std::string& FieldName, const std::string& FieldType,
                                     int16_t FieldSize) const {
    std::string type = FieldType;
    // A size of 0 or less leaves the type as given. For table T, the field Notes with TEXT and 50
    // gives ALTER TABLE [T] ADD [Notes] TEXT(50).
    if (FieldSize > 0) type += "(" + std::to_string(FieldSize) + ")";
    return "ALTER TABLE [" + mstrTableName + "] " + "ADD [" + FieldName + "] " + type;
}

void CheckTables::AddField(const std::string& FieldName, const std::string& FieldType, int16_t FieldSize) {
    try {
        gobjConnection->Execute(AddFieldSql(FieldName, FieldType, FieldSize));
    } catch (const std::exception& e) {
        Globals::ShowError(ErrNumberOf(e), ErrDescriptionOf(e), "AddField@CheckTables", "Tol_Base");
    }
}

void CheckTables::del() { gobjConnection->Execute("DROP TABLE [" + mstrTableName + "]"); }

// Works from the selector alone and neither reads nor changes the current table.
std::vector<std::string> CheckTables::CreationScript(const std::string& selector) {
    std::vector<std::string> out;
    if (const TableScript* s = Select(CreationScripts(), selector))
        for (const char* sql : s->statements) out.push_back(sql);
    return out;
}

}  // namespace tol
