// The users who may log in to the till and their groups, with the starter
// administrator. Its password is the one the person creating the database
// gives (CreateOptions::adminPassword), stored hashed; without one the row
// has no password and the program asks for it at its first start.
#include "db/schema/PasswordHash.h"
#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"

namespace {

const db::Table kUser{"User",
                      "CREATE TABLE [User] ([User ID] TEXT(50) NOT NULL PRIMARY KEY, [Username] TEXT(50), "
                      "[Password] TEXT(255))"};
const db::Table kUserJob{"User Job", "CREATE TABLE [User Job] ([user id] TEXT(50), [group id] TEXT(50))",
                         {"CREATE INDEX [User Job user id] ON [User Job] ([user id])"}};

const db::StarterRows kUserJobRows{"user groups", {"INSERT INTO [User Job] ([user id], [group id]) VALUES ('ADMIN', 'ADM')"}};

const db::StarterStep kAdministrator{"administrator", [](ado::Connection& conn, const db::CreateOptions& options) {
    // A hash holds no quote; it goes into the statement between quotes.
    const std::string password =
        options.adminPassword.empty() ? "Null" : "'" + db::HashPassword(options.adminPassword) + "'";
    conn.Execute("INSERT INTO [User] ([User ID], [Username], [Password]) VALUES ('ADMIN', 'Administrator', " +
                 password + ")");
}};

}  // namespace
