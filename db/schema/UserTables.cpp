// The starter rows of the users who may log in to the till and of their
// groups ([User] and [User Job] are made from the library's User and UserJob
// classes): the starter administrator in the group "ADM". Its password is the
// one the person creating the database gives (CreateOptions::adminPassword),
// stored hashed; without one the row has no password and the program asks
// for it at its first start.
#include "db/schema/PasswordHash.h"
#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"

namespace {

const db::StarterRows kUserJobRows{"user groups",
                                   {"INSERT INTO [User Job] ([user id], [group id]) VALUES ('ADMIN', 'ADM')"}};

const db::StarterStep kAdministrator{
    "administrator", [](ado::Connection& conn, const db::CreateOptions& options) {
        // A hash holds no quote; it goes into the statement between quotes.
        const std::string password =
            options.adminPassword.empty() ? "Null" : "'" + db::HashPassword(options.adminPassword) + "'";
        conn.Execute("INSERT INTO [User] ([User ID], [Username], [Password]) VALUES ('ADMIN', 'Administrator', " +
                     password + ")");
    }};

}  // namespace
