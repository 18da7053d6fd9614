// Creating a new database file from the schema.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Provider.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"
#include "platform/win/OwnerOnly.h"

namespace fs = std::filesystem;

namespace db {
namespace {

enum : long { errPathNotFound = 76, errFileAlreadyExists = 58 };

// Runs one part; an error carries the part's name as its source.
template <class F>
void Part(const std::string& what, F&& run) {
    try {
        run();
    } catch (const rt::Error& e) {
        throw rt::Error(e.Number, e.Description, what);
    }
}

void RemoveDatabaseFiles(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
}

// A connection-string value between quotes, so that a ";" in a folder name
// cannot end it.
std::string Quoted(const std::string& value) {
    std::string q = "\"";
    for (char c : value) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

}  // namespace

void BuildSchema(ado::Connection& conn, const CreateOptions& options, const Schema& schema) {
    auto twice = schema.DuplicateNames();
    if (!twice.empty()) throw rt::Error(rt::errInvalidProcCall, "Defined twice: " + twice.front(), "CreateDatabase");

    conn.BeginTrans();
    try {
        const auto tables = schema.Tables();
        for (const auto& t : tables) Part("table " + t.name, [&] { conn.Execute(t.ddl); });
        for (const auto& t : tables)
            for (const auto& ix : t.indexes) Part("index of " + t.name, [&] { conn.Execute(ix); });
        for (const auto& v : schema.Views())
            Part("view " + v.name, [&] { conn.provider().saveQuery({v.name, v.select, {}}); });
        for (const auto& q : schema.Queries())
            Part("query " + q.name, [&] { conn.provider().saveQuery({q.name, q.sql, q.parameters}); });
        for (const auto& r : schema.StarterRows())
            for (const auto& sql : r.statements) Part("starter rows " + r.name, [&] { conn.Execute(sql); });
        for (const auto& s : schema.StarterSteps()) Part("starter step " + s.name, [&] { s.run(conn, options); });
        conn.CommitTrans();
    } catch (...) {
        try {
            conn.RollbackTrans();
        } catch (...) {
            rt::LogDropped("CreateDatabase rollback");
        }
        throw;
    }
}

void CreateDatabase(const std::string& path, const CreateOptions& options) {
    CreateDatabase(path, options, Schema::Registered());
}

namespace {

// A database on a server: the connection string names it ("Provider=PostgreSQL;
// Host=...;Database=..."). The database itself is made by the server's
// administrator (or the tests' script); it gets the tables here.
bool IsConnectionString(const std::string& target) {
    return target.size() > 9 && rt::EqualsNoCase(target.substr(0, 9), "Provider=");
}

void CreateServerDatabase(const std::string& connection, const CreateOptions& options, const Schema& schema) {
    ado::Connection::CreateDatabaseFile(connection);
    ado::ConnectionPtr conn = ado::Connection::Create();
    conn->Open(connection);
    try {
        BuildSchema(*conn, options, schema);
    } catch (...) {
        try {
            conn->Close();
        } catch (...) {
            rt::LogDropped("CreateDatabase close");
        }
        throw;
    }
    conn->Close();
}

}  // namespace

void CreateDatabase(const std::string& path, const CreateOptions& options, const Schema& schema) {
    if (IsConnectionString(path)) return CreateServerDatabase(path, options, schema);
    std::error_code ec;
    if (fs::exists(path, ec) && !options.overwrite) throw rt::Error(errFileAlreadyExists, "File already exists", path);
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) throw rt::Error(errPathNotFound, "Path not found", path);

    // The new file is built under a name of its own beside the target and
    // takes the target's name only when complete.
    std::string tmp = path + ".new-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) throw rt::Error(75, "Path/File access error", path);
    ::close(fd);

    ado::ConnectionPtr conn = ado::Connection::Create();
    try {
        const std::string connection = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + Quoted(tmp) + ";";
        ado::Connection::CreateDatabaseFile(connection);  // the empty file becomes a database: Open takes no empty file
        conn->Open(connection);
        BuildSchema(*conn, options, schema);
        conn->Close();
    } catch (...) {
        try {
            conn->Close();
        } catch (...) {
            rt::LogDropped("CreateDatabase close");
        }
        RemoveDatabaseFiles(tmp);
        throw;
    }
    // Journal files of a database replaced here must not be applied to the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
    // The file keeps mkstemp's mode, readable and writable by its owner only:
    // it holds sales, customers and password hashes. SQLite gives its journal
    // files the database file's mode.
    ::chmod(tmp.c_str(), win::OwnerOnlyMode);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        RemoveDatabaseFiles(tmp);
        throw rt::Error(75, std::string("Path/File access error: ") + std::strerror(err), path);
    }
}

}  // namespace db
