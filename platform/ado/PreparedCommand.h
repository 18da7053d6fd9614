#pragma once
// One statement run many times with new values, as a command prepared
// once: the Jet text names its parameters and is translated and compiled on
// the first use only; each Execute (an INSERT, UPDATE or DELETE) or Open (a
// SELECT) binds the values (in the order of the names), never pasting them
// into the text. A failure goes into the connection's Errors and on to the
// caller, as Execute's does.
//
//     ado::PreparedCommand update(conn, "UPDATE Inventory SET Retail=[pRetail] WHERE [Item Number]=[pKode]",
//                                 {"pRetail", "pKode"});
//     update.Execute({rt::Variant(12000.0), rt::Variant(std::string("A1"))});
//     ado::PreparedCommand item(conn, "SELECT Retail FROM Inventory WHERE [Item Number]=[pKode]", {"pKode"});
//     ado::RecordsetPtr rs = item.Open({rt::Variant(std::string("A1"))});
//
// A parameter's name must be no column's name: every bare or bracketed word
// spelled like it stands for the value.
#include <memory>
#include <string>
#include <vector>

#include "platform/Export.h"
#include "platform/ado/Connection.h"
#include "platform/runtime/Variant.h"

namespace ado {

class PreparedStatement;

class TOL_API PreparedCommand {
public:
    // Prepares on an open connection, which must outlive the command. Raises
    // ado::Error when the text is no single INSERT, UPDATE, DELETE or SELECT.
    PreparedCommand(Connection& conn, const std::string& commandText, std::vector<std::string> parameterNames);
    ~PreparedCommand();
    PreparedCommand(const PreparedCommand&) = delete;
    PreparedCommand& operator=(const PreparedCommand&) = delete;

    // Runs an action with one value for each parameter; the number of rows touched.
    long Execute(const std::vector<rt::Variant>& values);
    // Runs a SELECT with one value for each parameter: an open forward-only,
    // read-only recordset, as Connection::Execute gives. Several may be open at once.
    RecordsetPtr Open(const std::vector<rt::Variant>& values);

private:
    Connection& conn_;
    std::string text_;
    std::unique_ptr<PreparedStatement> statement_;
};

}  // namespace ado
