#pragma once
// Which database a till uses: the [Database] section of its own tolvane.ini.
//
//   [Database]
//   Server=        ; empty or missing: data.mdb in the program folder (SQLite);
//                  ; else the PostgreSQL server's host name or socket folder
//   Port=5432      ; the server's port (empty: PostgreSQL's default)
//   Name=tolvane   ; the database on the server
//   User=kasir     ; the server's user
//   PasswordFile=  ; a PostgreSQL password file, readable by its owner only
//                  ; (relative to the program folder); empty: ~/.pgpass
//
// The password itself never stands in tolvane.ini, nor in the log.
#include <string>

namespace pos {

struct DatabaseSetting {
    std::string server;
    std::string port;
    std::string name;
    std::string user;
    std::string passwordFile;  // as written in tolvane.ini

    // The [Database] section of the program folder's tolvane.ini.
    static DatabaseSetting Read();

    // A server is named: the till opens the PostgreSQL database.
    bool OnServer() const { return !server.empty(); }
    // The connection string of the server's database ("Provider=PostgreSQL;...").
    std::string ServerConnectionString() const;
    // What is wrong with a server setting before a connection is tried (""
    // when nothing): no database name, a password file that is missing or
    // that others than its owner can read.
    std::string Problem() const;
    // The password file as opened (relative names from the program folder).
    std::string PasswordFilePath() const;
};

// "" when the folder is on a local filesystem; otherwise the message that
// refuses data.mdb there and names the server setting (the filesystems are
// ado::NetworkFilesystemName's).
std::string RefuseNetworkDatabase(const std::string& folder);
// The same for a folder on the filesystem of that statfs f_type.
std::string RefuseNetworkDatabase(const std::string& folder, long fType);

}  // namespace pos
